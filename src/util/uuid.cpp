#include "util/uuid.hpp"

#include <algorithm>
#include <optional>

namespace quorbin::util {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::array<std::size_t, 5> kGroupLengths{8, 4, 4, 4, 12};
constexpr std::string_view kUrnPrefix = "urn:uuid:";

std::optional<std::uint8_t> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char c) {
           return p == (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
         });
}

// Reads hex digits in pairs into `out`; `offset` is where `digits` begins in the caller's text,
// so the message can point at the offending character.
Result<void> read_hex(std::string_view digits, std::size_t offset, std::uint8_t*& out) {
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    auto hi = hex_value(digits[i]);
    auto lo = hex_value(digits[i + 1]);
    if (!hi || !lo) {
      std::size_t at = hi ? i + 1 : i;
      return fail("invalid character {:?} at position {}: expected a hex digit", digits[at], offset + at + 1);
    }
    *out++ = std::uint8_t(*hi << 4 | *lo);
  }
  return {};
}

Result<Uuid> parse_simple(std::string_view text, std::size_t offset) {
  Uuid id;
  std::uint8_t* out = id.bytes.data();
  if (auto ok = read_hex(text, offset, out); !ok) return std::unexpected(ok.error());
  return id;
}

Result<Uuid> parse_hyphenated(std::string_view text, std::size_t offset) {
  Uuid id;
  std::uint8_t* out = id.bytes.data();
  std::size_t pos = 0;
  for (std::size_t group = 0; group < kGroupLengths.size(); ++group) {
    std::size_t end = std::min(text.find('-', pos), text.size());
    if (end - pos != kGroupLengths[group] || (group + 1 < kGroupLengths.size()) == (end == text.size()))
      return fail("invalid group {}: expected {} hex digits followed by {}", group + 1, kGroupLengths[group],
                  group + 1 < kGroupLengths.size() ? "a hyphen" : "the end of the text");
    if (auto ok = read_hex(text.substr(pos, end - pos), offset + pos, out); !ok) return std::unexpected(ok.error());
    pos = end + 1;
  }
  return id;
}

std::string hex_text(const Uuid& id, bool hyphenated) {
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < id.bytes.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 make the 8-4-4-4-12 groups.
    if (hyphenated && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
    out += kHexDigits[id.bytes[i] >> 4];
    out += kHexDigits[id.bytes[i] & 0x0F];
  }
  return out;
}

}  // namespace

bool Uuid::is_nil() const {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

Uuid uuid_v4_from_bytes(std::array<std::uint8_t, 16> random) {
  Uuid id{random};
  id.bytes[6] = std::uint8_t((id.bytes[6] & 0x0F) | 0x40);  // version 4
  id.bytes[8] = std::uint8_t((id.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return id;
}

std::string to_simple(const Uuid& id) { return hex_text(id, false); }

std::string to_hyphenated(const Uuid& id) { return hex_text(id, true); }

Result<Uuid> parse_uuid(std::string_view text) {
  if (text.size() == 32) return parse_simple(text, 0);
  if (text.size() == 36) return parse_hyphenated(text, 0);
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') return parse_hyphenated(text.substr(1, 36), 1);
  if (text.size() == kUrnPrefix.size() + 36 && starts_with_ignoring_case(text, kUrnPrefix))
    return parse_hyphenated(text.substr(kUrnPrefix.size()), kUrnPrefix.size());
  return fail(
      "invalid length {}: expected 32 hex digits, 36 characters in the hyphenated form, 38 braced or 45 as a "
      "urn:uuid: name",
      text.size());
}

}  // namespace quorbin::util
