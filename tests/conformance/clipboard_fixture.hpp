#pragma once
// Clipboard helpers for tests that act as programs: memory blocks with text or a file list, and
// reading them.
#include <cstring>
#include <string>
#include <vector>

#include "os/win32.hpp"

namespace quorbin::os::testing {

inline HGLOBAL block_of(const void* data, SIZE_T size) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(h), data, size);
  GlobalUnlock(h);
  return h;
}

inline HGLOBAL text_block(std::u16string_view text) {
  std::u16string with_nul(text);
  with_nul += u'\0';
  return block_of(with_nul.data(), with_nul.size() * sizeof(char16_t));
}

// A CF_HDROP block of wide paths: `paths` is the list as it follows the header, NULs included.
inline HGLOBAL drop_list(std::u16string_view paths) {
  DROPFILES header{sizeof(DROPFILES), {0, 0}, FALSE, TRUE};
  std::vector<BYTE> block(sizeof header + paths.size() * 2);
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, paths.data(), paths.size() * 2);
  return block_of(block.data(), block.size());
}

inline std::vector<BYTE> bytes_of(HANDLE h) {
  auto* p = static_cast<const BYTE*>(GlobalLock(h));
  if (!p) return {};
  std::vector<BYTE> out(p, p + GlobalSize(h));
  GlobalUnlock(h);
  return out;
}

inline std::u16string text_of(HANDLE h) {
  auto bytes = bytes_of(h);
  std::u16string text(bytes.size() / 2, 0);
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text.substr(0, text.find(u'\0'));
}

// Puts text on the clipboard as `hwnd` (NULL: no owner window).
inline bool put_text(HWND hwnd, std::u16string_view text) {
  if (!OpenClipboard(hwnd)) return false;
  EmptyClipboard();
  bool set = SetClipboardData(CF_UNICODETEXT, text_block(text)) != nullptr;
  return CloseClipboard() && set;
}

}  // namespace quorbin::os::testing
