#include "clipboard/classify.hpp"

#include <algorithm>

#include "util/url.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

bool is_ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_hex_digit(char c) { return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view lower_prefix) {
  if (text.size() < lower_prefix.size()) return false;
  for (std::size_t i = 0; i < lower_prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != lower_prefix[i]) return false;
  }
  return true;
}

// "#" and 3, 6 or 8 hex digits.
bool is_hex_color(std::string_view t) {
  if (!t.starts_with('#') || (t.size() != 4 && t.size() != 7 && t.size() != 9)) return false;
  return std::all_of(t.begin() + 1, t.end(), is_ascii_hex_digit);
}

// rgb(...), rgba(...), hsl(...) or hsla(...); what stands inside is not looked at.
bool is_functional_color(std::string_view t) {
  if (!t.ends_with(')')) return false;
  for (std::string_view prefix : {"rgb(", "hsl(", "rgba(", "hsla("})
    if (starts_with_ignoring_ascii_case(t, prefix)) return true;
  return false;
}

bool contains_white_space(std::string_view t) {
  for (std::size_t pos = 0; pos < t.size();)
    if (utf8::is_white_space(utf8::next(t, pos))) return true;
  return false;
}

bool is_link(std::string_view t) {
  auto url = url::Url::parse(t);
  if (!url) return false;
  const auto& scheme = url->scheme();
  return scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "ftps";
}

bool is_valid_local_part(std::string_view local) {
  return !local.empty() && local.size() <= 64 && !local.starts_with('.') && !local.ends_with('.') &&
         local.find("..") == std::string_view::npos && is_email_local_part(local);
}

bool is_valid_label(std::string_view label) {
  return !label.empty() && label.size() <= 63 && !label.starts_with('-') && !label.ends_with('-') &&
         is_domain_label(label);
}

// At least two labels, each a valid label, the last one at least two long and led by a letter.
bool is_valid_domain(std::string_view domain) {
  if (domain.empty() || domain.size() > 255) return false;
  std::size_t last_dot = domain.rfind('.');
  if (last_dot == std::string_view::npos) return false;
  std::string_view last = domain.substr(last_dot + 1);
  if (last.size() < 2 || !is_ascii_alpha(last[0])) return false;
  for (std::size_t start = 0; start <= domain.size();) {
    std::size_t end = std::min(domain.find('.', start), domain.size());
    if (!is_valid_label(domain.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

bool is_email(std::string_view t) {
  if (t.empty() || t.size() > 320 || contains_white_space(t)) return false;
  std::size_t at = t.find('@');
  if (at == std::string_view::npos) return false;
  std::string_view domain = t.substr(at + 1);
  if (domain.find('@') != std::string_view::npos) return false;
  return is_valid_local_part(t.substr(0, at)) && is_valid_domain(domain);
}

}  // namespace

bool is_email_local_part(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return is_ascii_alpha(c) || is_ascii_digit(c) || c == '%' || c == '+' || c == '-' || c == '.' || c == '_';
  });
}

bool is_domain_label(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return is_ascii_alpha(c) || is_ascii_digit(c) || c == '-'; });
}

ContentType classify_text(std::string_view text) {
  if (is_hex_color(text) || is_functional_color(text)) return ContentType::Color;
  if (!contains_white_space(text) && is_link(text)) return ContentType::Url;
  if (is_email(text)) return ContentType::Email;
  return ContentType::PlainText;
}

}  // namespace quorbin::clipboard
