#pragma once
// HTML as plain text the way a browser lays it out: parsed by the HTML parser, the text written
// from the tree.
#include <optional>
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// The text of `html` (valid UTF-8), parsed as a document, or in a table's context when it starts
// with a table's parts (a fragment cut from inside a table). Nothing of head, title, script,
// style, template, noscript, iframe, noembed, noframes or comments is written, nor any attribute;
// character references are decoded as the parser decodes them. HTML white space collapses to one
// space, except in pre, textarea and listing, whose line feeds and spaces stay. One CRLF ends each
// block element that holds text; br ends a line also when the line is empty. Each table row is a
// line, also when it is empty, its cells separated by one tab; line ends at a cell's start and end
// are dropped, so that only those between a cell's texts break its row. A table in a cell follows
// the same rules, its rows lines within that cell. Empty lines at either end of the text are
// dropped. None when the parse reached one of its limits (html/html_parse.hpp).
std::optional<std::string> tree_plain_text(std::string_view html);

}  // namespace quorbin::clipboard
