#pragma once
// How far one HTML parse may go. Each of the parser's steps walks the elements open around the
// current one (inside svg and math, comparing names as it goes), so bounding their nesting bounds
// the time of a parse by its length; the size bounds what its tree may hold.
#include <cstddef>

namespace quorbin::html {

struct HtmlParseLimits {
  // Well past copied pages, and with the rest of a paste within 200 MB: a spreadsheet of four
  // mebibytes of short cells takes about 136 MiB.
  std::size_t max_bytes = 180u << 20;
  // The pages people copy nest a few dozen elements deep. Each step past an unknown end tag
  // compares names with every element open, so this bounds a parse to about three times what a
  // copied page of its length takes.
  unsigned max_depth = 128;
  // svg and math elements nested in one another, as drawings and formulas do a few levels deep.
  unsigned max_foreign_depth = 32;
};

}  // namespace quorbin::html
