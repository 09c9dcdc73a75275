#include "card/utf8_check.hpp"

#include <cstddef>
#include <cstdint>

namespace quorbin::card {
namespace {

// How many bytes the sequence led by `lead` has, and the allowed range of its second byte;
// 0 for a byte that cannot start a sequence.
struct Lead {
  std::size_t length;
  std::uint8_t second_min;
  std::uint8_t second_max;
};

Lead lead_of(std::uint8_t b) {
  if (b < 0x80) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

Result<std::string> utf8_text(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const Lead lead = lead_of(static_cast<std::uint8_t>(bytes[i]));
    if (lead.length == 0) return fail("invalid utf-8 sequence of 1 bytes from index {}", i);
    std::size_t valid = 1;
    for (; valid < lead.length; ++valid) {
      if (i + valid >= bytes.size()) return fail("incomplete utf-8 byte sequence from index {}", i);
      const auto b = static_cast<std::uint8_t>(bytes[i + valid]);
      const std::uint8_t lo = valid == 1 ? lead.second_min : std::uint8_t{0x80};
      const std::uint8_t hi = valid == 1 ? lead.second_max : std::uint8_t{0xBF};
      if (b < lo || b > hi) return fail("invalid utf-8 sequence of {} bytes from index {}", valid, i);
    }
    i += lead.length;
  }
  return std::string(bytes);
}

}  // namespace quorbin::card
