#include "util/url_percent.hpp"

#include "util/utf8.hpp"

namespace quorbin::url::detail {
namespace {

bool in_ascii_extras(char32_t cp, std::string_view extras) {
  return extras.find(static_cast<char>(cp)) != std::string_view::npos;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_percent_byte(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0x0F]);
}

bool in_set(char32_t cp, EncodeSet set) {
  if (cp < 0x20 || cp > 0x7E) return true;
  switch (set) {
    case EncodeSet::C0Control:
      return false;
    case EncodeSet::Fragment:
      return in_ascii_extras(cp, " \"<>`");
    case EncodeSet::Query:
      return in_ascii_extras(cp, " \"#<>");
    case EncodeSet::SpecialQuery:
      return in_ascii_extras(cp, " \"#<>'");
    case EncodeSet::Path:
      return in_ascii_extras(cp, " \"#<>?^`{}");
    case EncodeSet::Userinfo:
      return in_ascii_extras(cp, " \"#<>?^`{}/:;=@[\\]|");
  }
  return true;
}

}  // namespace

void append_encoded(std::string& out, char32_t cp, EncodeSet set) {
  if (!in_set(cp, set)) {
    out.push_back(static_cast<char>(cp));
    return;
  }
  std::string bytes;
  utf8::append(bytes, cp);
  for (char b : bytes) append_percent_byte(out, static_cast<unsigned char>(b));
}

std::string encode(std::string_view text, EncodeSet set) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) append_encoded(out, utf8::next(text, pos), set);
  return out;
}

std::string decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace quorbin::url::detail
