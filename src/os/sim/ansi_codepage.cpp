#include "os/sim/ansi_codepage.hpp"

#include <array>

namespace quorbin::os::sim {
namespace {

// Windows-1252 bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t from_byte(unsigned char b) { return b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char16_t{b}; }

// The byte for `unit`, or -1 when the code page has none.
int to_byte(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == unit) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

std::u16string utf16_from_ansi(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) out.push_back(from_byte(static_cast<unsigned char>(c)));
  return out;
}

std::string ansi_from_utf16(std::u16string_view text, char replacement, bool* replaced) {
  std::string out;
  out.reserve(text.size());
  bool any = false;
  for (char16_t unit : text) {
    int b = to_byte(unit);
    any |= b < 0;
    out.push_back(b < 0 ? replacement : static_cast<char>(b));
  }
  if (replaced) *replaced = any;
  return out;
}

}  // namespace quorbin::os::sim
