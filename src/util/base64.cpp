#include "util/base64.hpp"

#include <array>

namespace quorbin::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> make_table() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr auto kTable = make_table();

std::uint8_t value_of(char c) { return kTable[static_cast<unsigned char>(c)]; }

std::unexpected<Error> invalid_symbol(char c, std::size_t offset) {
  return fail("Invalid symbol {}, offset {}.", static_cast<unsigned char>(c), offset);
}

}  // namespace

void encode_into(std::string& out, std::span<const std::uint8_t> bytes) {
  // Reserved once: the bytes may be megabytes.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(n >> shift) & 0x3F]);
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t n = bytes[i] << 16;
    if (rest == 2) n |= bytes[i + 1] << 8;
    out.push_back(kAlphabet[(n >> 18) & 0x3F]);
    out.push_back(kAlphabet[(n >> 12) & 0x3F]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 0x3F] : '=');
    out.push_back('=');
  }
}

std::string encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  encode_into(out, bytes);
  return out;
}

std::string encode(std::string_view bytes) {
  return encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<std::vector<std::uint8_t>> decode(std::string_view text) {
  std::vector<std::uint8_t> out;
  if (text.empty()) return out;
  std::size_t rem = text.size() % 4;
  // A stray last byte (a line break, say) is named as such rather than as a length fault.
  if (rem == 1 && text.back() != '=' && value_of(text.back()) == kInvalid) return invalid_symbol(text.back(), text.size() - 1);

  // Every quad but the last holds four symbols; the last one may carry the padding.
  std::size_t body = text.size() - (rem == 0 ? 4 : rem);
  out.reserve(body / 4 * 3 + 3);
  for (std::size_t i = 0; i < body; i += 4) {
    std::uint32_t n = 0;
    for (std::size_t j = i; j < i + 4; ++j) {
      std::uint8_t v = value_of(text[j]);
      if (v == kInvalid) return invalid_symbol(text[j], j);
      n = (n << 6) | v;
    }
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(n));
  }

  std::uint32_t n = 0;
  std::size_t symbols = 0, padding = 0, first_pad = 0;
  char last_symbol = 0;
  for (std::size_t j = body; j < text.size(); ++j) {
    char c = text[j];
    if (c == '=') {
      // Padding may only stand in the third and fourth place of the last quad.
      if (j - body < 2) return invalid_symbol(c, j);
      if (padding++ == 0) first_pad = j;
      continue;
    }
    if (padding > 0) return invalid_symbol('=', first_pad);
    std::uint8_t v = value_of(c);
    if (v == kInvalid) return invalid_symbol(c, j);
    n = (n << 6) | v;
    ++symbols;
    last_symbol = c;
  }
  if (symbols < 2) return fail("Invalid input length: {}", body + symbols);
  if ((symbols + padding) % 4 != 0) return fail("Invalid padding");

  std::size_t bytes = symbols * 6 / 8;
  std::size_t spare_bits = symbols * 6 - bytes * 8;
  if ((n & ((1u << spare_bits) - 1)) != 0) {
    return fail("Invalid last symbol {}, offset {}.", static_cast<unsigned char>(last_symbol), body + symbols - 1);
  }
  n >>= spare_bits;
  for (std::size_t k = bytes; k-- > 0;) out.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
  return out;
}

}  // namespace quorbin::base64
