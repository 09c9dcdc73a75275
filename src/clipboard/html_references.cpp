#include "clipboard/html_references.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

// The names that copied web text commonly carries; names are case-sensitive in HTML.
constexpr std::array<std::pair<std::string_view, char32_t>, 32> kNamed{{
    {"amp", U'&'},       {"lt", U'<'},          {"gt", U'>'},         {"quot", U'"'},       {"apos", U'\''},
    {"nbsp", U'\u00A0'}, {"shy", U'\u00AD'},    {"copy", U'\u00A9'},  {"reg", U'\u00AE'},   {"trade", U'\u2122'},
    {"deg", U'\u00B0'},  {"plusmn", U'\u00B1'}, {"times", U'\u00D7'}, {"divide", U'\u00F7'}, {"middot", U'\u00B7'},
    {"sect", U'\u00A7'}, {"para", U'\u00B6'},   {"laquo", U'\u00AB'}, {"raquo", U'\u00BB'}, {"euro", U'\u20AC'},
    {"pound", U'\u00A3'}, {"yen", U'\u00A5'},   {"cent", U'\u00A2'},  {"ndash", U'\u2013'}, {"mdash", U'\u2014'},
    {"lsquo", U'\u2018'}, {"rsquo", U'\u2019'}, {"ldquo", U'\u201C'}, {"rdquo", U'\u201D'}, {"bull", U'\u2022'},
    {"hellip", U'\u2026'}, {"thinsp", U'\u2009'},
}};

// What numbers 128 to 159 name: the characters of those bytes in Windows-1252, as browsers read
// text from older pages; the five bytes it leaves undefined stand for themselves.
constexpr std::array<char32_t, 32> kWindows1252High{
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

// Longer than any name or number a reference can have here.
constexpr std::size_t kLongestReference = 16;

std::optional<char32_t> named(std::string_view name) {
  for (const auto& [known, c] : kNamed)
    if (known == name) return c;
  return std::nullopt;
}

// "#233" or "#x1F600" (also "#X"); none when it is not a whole number.
std::optional<char32_t> numbered(std::string_view body) {
  int base = 10;
  body.remove_prefix(1);
  if (!body.empty() && (body[0] == 'x' || body[0] == 'X')) {
    base = 16;
    body.remove_prefix(1);
  }
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, base);
  if (body.empty() || end != body.data() + body.size()) return std::nullopt;
  // A number too large to hold is past U+10FFFF all the same.
  if (error != std::errc{} || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return utf8::kReplacement;
  if (value >= 0x80 && value <= 0x9F) return kWindows1252High[value - 0x80];
  return static_cast<char32_t>(value);
}

}  // namespace

std::string decode_character_references(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t amp = text.find('&', at);
    out.append(text.substr(at, amp - at));
    if (amp == std::string_view::npos) break;
    // Only as far as the longest reference reaches: a text of many "&" and no ";" stays linear.
    std::size_t semicolon = text.substr(amp + 1, kLongestReference).find(';');
    std::optional<char32_t> c;
    if (semicolon != std::string_view::npos) {
      std::string_view body = text.substr(amp + 1, semicolon);
      c = body.starts_with('#') ? numbered(body) : named(body);
    }
    if (!c) {
      out.push_back('&');
      at = amp + 1;
      continue;
    }
    utf8::append(out, *c);
    at = amp + 1 + semicolon + 1;
  }
  return out;
}

}  // namespace quorbin::clipboard
