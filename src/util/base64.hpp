#pragma once
// Standard base64 (RFC 4648 alphabet with + and /, "=" padding). Decoding is strict: canonical
// padding, no white space or line breaks, and no set bits beyond the data in the last symbol.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"

namespace quorbin::base64 {

std::string encode(std::span<const std::uint8_t> bytes);
// Appends the encoding to `out`, for a caller that writes megabytes into a text of its own.
void encode_into(std::string& out, std::span<const std::uint8_t> bytes);
std::string encode(std::string_view bytes);

// Failures: "Invalid symbol {}, offset {}." (the byte's value and its offset), "Invalid input
// length: {}", "Invalid last symbol {}, offset {}." or "Invalid padding".
Result<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace quorbin::base64
