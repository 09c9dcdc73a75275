#include "clipboard/preview.hpp"

#include <cstdint>
#include <optional>

#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

// An unsigned decimal number with an optional leading plus sign.
std::optional<std::size_t> parse_offset(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::size_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    std::size_t digit = static_cast<std::size_t>(c - '0');
    if (value > (SIZE_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// The value of the first header line that begins with `key` ("StartFragment:"): the text after
// the colon up to the next colon or the end of the line, trimmed.
std::optional<std::size_t> header_offset(std::string_view text, std::string_view key) {
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (end < text.size() && line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(key)) {
      std::string_view value = line.substr(key.size());
      value = value.substr(0, value.find(':'));
      return parse_offset(utf8::trim(value));
    }
    start = end + 1;
  }
  return std::nullopt;
}

// The fragment between the offsets of an HTML clipboard header, or the whole text when the
// header is missing or its offsets do not fit the text.
std::string_view fragment_source(std::string_view text) {
  auto start = header_offset(text, "StartFragment:");
  auto end = header_offset(text, "EndFragment:");
  if (!start || !end || *start >= *end || *end > text.size()) return text;
  if (!utf8::is_char_boundary(text, *start) || !utf8::is_char_boundary(text, *end)) return text;
  return text.substr(*start, *end - *start);
}

bool is_ascii_alnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string truncate_preview(std::string_view text) {
  std::size_t pos = 0;
  for (std::size_t chars = 0; chars < PREVIEW_MAX_CHARS && pos < text.size(); ++chars) utf8::next(text, pos);
  if (pos == text.size()) return std::string(text);
  return std::string(text.substr(0, pos)) + "\u2026";
}

std::string strip_html_tags(std::string_view text) {
  // "<" and ">" are ASCII, so a byte walk never splits a multi-byte character.
  std::string kept;
  kept.reserve(text.size());
  bool in_tag = false;
  for (char c : text) {
    if (c == '<') {
      in_tag = true;
    } else if (c == '>') {
      in_tag = false;
    } else if (!in_tag) {
      kept.push_back(c);
    }
  }
  return utf8::collapse_white_space(kept);
}

std::string html_preview_text(std::string_view fragment) {
  std::string text = utf8::decode_lossy(fragment);
  return truncate_preview(strip_html_tags(fragment_source(text)));
}

std::string rtf_preview_text(std::string_view rich_text) {
  std::string text = utf8::decode_lossy(rich_text);
  std::string kept;
  int depth = 0;
  bool control_word = false;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t begin = pos;
    char32_t c = utf8::next(text, pos);
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
    } else if (c == '\\') {
      control_word = true;
    } else if (c == ' ') {
      // A space right after a control word only ends it.
      if (!control_word && depth >= 0) kept.push_back(' ');
      control_word = false;
    } else if (control_word) {
      control_word = is_ascii_alnum(c) || c == '*';
    } else if (depth >= 0) {
      kept.append(text, begin, pos - begin);
    }
  }
  return truncate_preview(utf8::collapse_white_space(kept));
}

}  // namespace quorbin::clipboard
