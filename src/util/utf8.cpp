#include "util/utf8.hpp"

namespace quorbin::utf8 {
namespace {

// Length of the well-formed sequence that starts at `pos`, or 0 with `bad_len` set to the length
// of the maximal invalid subpart (at least 1), following the Unicode recommendation for U+FFFD.
std::size_t sequence_length(std::string_view s, std::size_t pos, std::size_t& bad_len) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(pos);
  bad_len = 1;
  if (b0 < 0x80) return 1;
  std::size_t need;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < need; ++i) {
    if (pos + i >= s.size()) return 0;
    unsigned char b = byte(pos + i);
    unsigned char l = i == 1 ? lo : 0x80, h = i == 1 ? hi : 0xBF;
    if (b < l || b > h) return 0;
    bad_len = i + 1;
  }
  return need;
}

}  // namespace

bool is_valid(std::string_view bytes) {
  std::size_t bad = 0;
  for (std::size_t pos = 0; pos < bytes.size();) {
    std::size_t n = sequence_length(bytes, pos, bad);
    if (n == 0) return false;
    pos += n;
  }
  return true;
}

std::string decode_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t bad = 0;
  for (std::size_t pos = 0; pos < bytes.size();) {
    std::size_t n = sequence_length(bytes, pos, bad);
    if (n == 0) {
      append(out, kReplacement);
      pos += bad;
    } else {
      out.append(bytes.substr(pos, n));
      pos += n;
    }
  }
  return out;
}

char32_t next(std::string_view text, std::size_t& pos) {
  auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  std::size_t bad = 0;
  std::size_t n = sequence_length(text, pos, bad);
  char32_t c = b(pos);
  char32_t cp = kReplacement;
  if (n == 1) {
    cp = c;
  } else if (n == 2) {
    cp = ((c & 0x1F) << 6) | (b(pos + 1) & 0x3F);
  } else if (n == 3) {
    cp = ((c & 0x0F) << 12) | ((b(pos + 1) & 0x3F) << 6) | (b(pos + 2) & 0x3F);
  } else if (n == 4) {
    cp = ((c & 0x07) << 18) | ((b(pos + 1) & 0x3F) << 12) | ((b(pos + 2) & 0x3F) << 6) | (b(pos + 3) & 0x3F);
  }
  pos += n == 0 ? bad : n;
  return cp;
}

bool is_char_boundary(std::string_view text, std::size_t pos) {
  return pos == text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

bool is_white_space(char32_t cp) {
  switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

std::string_view trim(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t pos = start;
    if (!is_white_space(next(text, pos))) break;
    start = pos;
  }
  std::size_t end = start;
  for (std::size_t pos = start; pos < text.size();) {
    char32_t cp = next(text, pos);
    if (!is_white_space(cp)) end = pos;
  }
  return text.substr(start, end - start);
}

std::string collapse_white_space(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pending_space = false;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t begin = pos;
    if (is_white_space(next(text, pos))) {
      pending_space = !out.empty();
      continue;
    }
    if (pending_space) out.push_back(' ');
    pending_space = false;
    out.append(text.substr(begin, pos - begin));
  }
  return out;
}

std::u16string to_utf16(std::string_view text) {
  std::string repaired;
  const std::string_view valid = is_valid(text) ? text : std::string_view(repaired = decode_lossy(text));
  // Sized once at one unit per byte, the most it can take, and cut to what was written: a text
  // may be megabytes, which a unit at a time would grow and check a few million times.
  std::u16string out;
  out.resize_and_overwrite(valid.size(), [&](char16_t* units, std::size_t) {
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < valid.size();) {
      if (const auto byte = static_cast<unsigned char>(valid[pos]); byte < 0x80) {
        units[written++] = byte;
        ++pos;
        continue;
      }
      char32_t cp = next(valid, pos);
      if (cp >= 0x10000) {
        cp -= 0x10000;
        units[written++] = static_cast<char16_t>(0xD800 | (cp >> 10));
        units[written++] = static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
      } else {
        units[written++] = static_cast<char16_t>(cp);
      }
    }
    return written;
  });
  return out;
}

std::string from_utf16_lossy(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      append(out, 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      append(out, kReplacement);
    } else {
      append(out, u);
    }
  }
  return out;
}

}  // namespace quorbin::utf8
