#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace quorbin::util {

// SHA-256 of `data` as 64 lower-case hex digits: the content hash that de-duplicates items.
std::string sha256_hex(std::span<const std::uint8_t> data);

}  // namespace quorbin::util
