#pragma once
// The character references of HTML text ("&amp;", "&#233;", "&#x1F600;"), turned back into the
// characters they stand for.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// `text` (valid UTF-8) with every reference ended by ";" that names a known character, or gives
// a number, replaced by that character; numbers 128 to 159 name the characters of those bytes in
// Windows-1252, and a number that is no Unicode scalar value (0, a surrogate, beyond U+10FFFF)
// gives U+FFFD. Anything else after "&" stays as it is. Each "&" is looked past
// only as far as the longest such reference reaches, so the time is linear in the text's length.
std::string decode_character_references(std::string_view text);

}  // namespace quorbin::clipboard
