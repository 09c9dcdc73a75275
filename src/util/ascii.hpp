#pragma once
// ASCII-only character tests: the formats read here (JSON, URLs, HTML tags) define their syntax
// in ASCII, whatever the locale says.

namespace quorbin::util {

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace quorbin::util
