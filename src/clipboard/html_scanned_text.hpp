#pragma once
// HTML as plain text by one linear walk over its bytes, for text too costly to build a tree of:
// the text of the markup, with its character references decoded and its common block elements
// on lines of their own.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// `html` (valid UTF-8) without its tags (as strip_html_tags drops them). A br element ends a
// line; a p, div, li, h1 to h6 or tr element, opening or closing, ends a line that holds text.
// Each line's white space is collapsed and trimmed, then its character references are decoded;
// lines are joined with CRLF, and empty lines at either end are dropped. Its time is linear in
// the length of `html`, whatever the markup.
std::string scanned_plain_text(std::string_view html);

}  // namespace quorbin::clipboard
