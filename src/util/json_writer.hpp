#pragma once
// Writing JSON text. Records are built as nlohmann::ordered_json (members come out in the order
// they were added), generic values as nlohmann::json (members come out in ascending byte order of
// their keys). Strings are escaped only where JSON requires it: quotation mark, backslash, the
// short escapes \b \f \n \r \t and \u00xx (lower-case hex) for the other control characters;
// the solidus and every non-ASCII character are written as they are. Bytes that are not UTF-8
// are written as U+FFFD rather than failing. No line break follows the value.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quorbin::json {

// No white space at all: members separated by "," and keys by ":".
std::string write_compact(const nlohmann::ordered_json& value);
std::string write_compact(const nlohmann::json& value);

// Two spaces of indentation per level, line feeds, ": " after keys; empty containers as {} and [].
std::string write_pretty(const nlohmann::ordered_json& value);
std::string write_pretty(const nlohmann::json& value);

// The JSON string literal of `text`, quotes included.
std::string quote(std::string_view text);

}  // namespace quorbin::json
