#pragma once
// The one way into the HTML parser for text from outside. The parser checks none of its
// allocations and has no limit of its own: a crafted text can keep it busy for minutes (each tag
// walks the elements open around it), fill gigabytes (formatting elements copied for every text)
// or, once the tree is deep enough, overflow the stack of the thread that frees it. Here every
// allocation of a parse comes from an arena of its own, which refuses to grow past a size and
// refuses any element nested deeper than a depth, and the whole tree goes with the arena at once.
// The parser is given the text without the attributes that no reader here looks at, which are
// where its remaining costs lie.
#include <gumbo.h>

#include <cstddef>
#include <memory>
#include <string_view>

#include "html/html_parse_limits.hpp"

namespace quorbin::html {

class HtmlParseArena;

// A parse and the memory that holds its tree.
class HtmlParse {
 public:
  HtmlParse(HtmlParse&&) noexcept;
  HtmlParse& operator=(HtmlParse&&) noexcept;
  ~HtmlParse();

  // The tree, or null when the parse reached a limit and was abandoned.
  const GumboOutput* output() const { return output_; }
  // What the parse took from the system, the arena's own records included.
  std::size_t arena_bytes() const;
  // The deepest element seen, the document being depth 0 and its html element 1.
  unsigned deepest() const;

 private:
  friend HtmlParse parse_html(std::string_view, GumboTag, const HtmlParseLimits&);
  HtmlParse();

  std::unique_ptr<HtmlParseArena> arena_;
  const GumboOutput* output_ = nullptr;
};

// `html` parsed as a document, or as the content of an element named by `fragment_context`
// (GUMBO_TAG_LAST: none).
HtmlParse parse_html(std::string_view html, GumboTag fragment_context = GUMBO_TAG_LAST,
                     const HtmlParseLimits& limits = {});

}  // namespace quorbin::html
