#pragma once
// A UTF-16 text of Windows as a JSON string in UTF-8, for the checkers that print what they read.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

inline std::string json_text(std::wstring_view text) {
  std::string utf8;
  if (!text.empty()) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    utf8.resize(std::size_t(size));
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr, nullptr);
  }
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}
