#pragma once
// Percent-encoding as URLs use it: the encode sets of the URL parser, UTF-8 percent-encoding of
// one code point or of a whole text, and percent-decoding. Internal to the URL module.
#include <string>
#include <string_view>

namespace quorbin::url::detail {

enum class EncodeSet {
  C0Control,     // C0 controls and everything above U+007E
  Fragment,      // C0Control plus space " < > `
  Query,         // C0Control plus space " # < >
  SpecialQuery,  // Query plus '
  Path,          // Query plus ? ^ ` { }
  Userinfo,      // Path plus / : ; = @ [ \ ] |
};

// Appends `cp` to `out`, each of its UTF-8 bytes as %XX when the code point is in `set`.
void append_encoded(std::string& out, char32_t cp, EncodeSet set);

// `text` (valid UTF-8) with every code point of `set` percent-encoded.
std::string encode(std::string_view text, EncodeSet set);

// Every %XX with two hex digits becomes its byte; any other % stays as it is.
std::string decode(std::string_view text);

}  // namespace quorbin::url::detail
