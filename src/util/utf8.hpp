#pragma once
// UTF-8 and UTF-16 text helpers. Texts in the program are UTF-8 std::string; the Windows seam
// speaks UTF-16.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorbin::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

bool is_valid(std::string_view bytes);

// Decodes `bytes`, replacing each maximal invalid subsequence with U+FFFD.
std::string decode_lossy(std::string_view bytes);

// Decodes the code point at `pos` and moves `pos` past it. An ill-formed or truncated sequence
// gives U+FFFD and moves past its maximal invalid subpart; bytes past `text` are never read.
char32_t next(std::string_view text, std::size_t& pos);

// Whether `pos` (at most the size) is where a character starts or the text ends.
bool is_char_boundary(std::string_view text, std::size_t pos);

void append(std::string& out, char32_t cp);

// Number of Unicode scalar values in valid UTF-8.
std::size_t char_count(std::string_view text);

// The Unicode White_Space property.
bool is_white_space(char32_t cp);

// `text` without White_Space characters at either end (valid UTF-8 in, a view into it out).
std::string_view trim(std::string_view text);

// Splits at White_Space, drops empty pieces and joins the rest with single spaces.
std::string collapse_white_space(std::string_view text);

std::u16string to_utf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string from_utf16_lossy(std::u16string_view text);

}  // namespace quorbin::utf8
