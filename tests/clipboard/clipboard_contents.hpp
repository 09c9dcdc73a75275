#pragma once
// What the clipboard holds, read by the test thread: a format's bytes, the formats present.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "os/win32.hpp"

namespace quorbin::test {

// A format's memory block; none when the clipboard cannot be opened or the format is absent.
inline std::optional<std::string> clipboard_bytes(os::UINT format) {
  if (!os::OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> bytes;
  if (os::HANDLE data = os::GetClipboardData(format)) {
    if (const void* memory = os::GlobalLock(data)) {
      bytes.emplace(static_cast<const char*>(memory), os::GlobalSize(data));
      os::GlobalUnlock(data);
    }
  }
  os::CloseClipboard();
  return bytes;
}

inline os::UINT registered(const char16_t* name) { return os::RegisterClipboardFormatW(name); }

// CF_UNICODETEXT as UTF-16 up to its NUL.
inline std::optional<std::u16string> clipboard_text() {
  auto bytes = clipboard_bytes(os::CF_UNICODETEXT);
  if (!bytes) return std::nullopt;
  std::u16string units(bytes->size() / 2, u'\0');
  std::memcpy(units.data(), bytes->data(), units.size() * 2);
  return units.substr(0, units.find(u'\0'));
}

inline bool clipboard_has(os::UINT format) {
  if (!os::OpenClipboard(nullptr)) return false;
  bool present = false;
  for (os::UINT f = os::EnumClipboardFormats(0); f != 0; f = os::EnumClipboardFormats(f)) present |= f == format;
  os::CloseClipboard();
  return present;
}

inline int clipboard_format_count() { return os::CountClipboardFormats(); }

}  // namespace quorbin::test
