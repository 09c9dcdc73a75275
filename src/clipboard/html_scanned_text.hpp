#pragma once
// HTML as plain text by one linear walk over its bytes, for text too costly to build a tree of:
// the text of the markup, with its character references decoded, its common block elements on
// lines of their own and its tables a line per row.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// `html` (valid UTF-8) without its tags (as strip_html_tags drops them), nor comments ("<!--" up
// to the first "-->", or to the end), nor what script, style and template elements hold (up to
// the end tag of the same name; templates nest). A br element ends a line; a p, div, li or h1 to
// h6 element, opening or closing, ends a line that holds text, except at the start or end of a
// table cell. Each tr element is a line, an empty one too; the cells of a row (td, th) are
// separated by tabs. HTML white space (space, tab, LF, FF, CR) is collapsed and trimmed, U+00A0
// is text; then the character references are decoded; lines are joined with CRLF, and empty
// lines at either end are dropped. Its time is linear in the length of `html`, whatever the
// markup.
std::string scanned_plain_text(std::string_view html);

}  // namespace quorbin::clipboard
