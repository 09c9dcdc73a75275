#pragma once
// HTML as the plain text that another application receives when it is pasted: the text of the
// markup, with its character references decoded and its block elements on lines of their own.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// `html` (valid UTF-8) without its tags (as strip_html_tags drops them). A br element ends a
// line; a p, div, li, h1 to h6 or tr element, opening or closing, ends a line that holds text.
// Each line's white space is collapsed and trimmed, then its character references are decoded;
// lines are joined with CRLF, and empty lines at either end are dropped.
std::string html_to_plain_text(std::string_view html);

}  // namespace quorbin::clipboard
