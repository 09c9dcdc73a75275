#include "host/clipboard_access.hpp"

#include <cstring>

#include "os/os_error.hpp"
#include "os/win32.hpp"

namespace quorbin::host {

OpenClipboard::OpenClipboard() {
  if (!os::OpenClipboard(nullptr)) opened_ = fail("OpenClipboard: {}", os::last_os_error_text());
}

OpenClipboard::~OpenClipboard() {
  if (opened_) os::CloseClipboard();
}

Result<> write_clipboard(os::UINT format, std::span<const std::uint8_t> bytes) {
  OpenClipboard clipboard;
  if (!clipboard.opened()) return clipboard.opened();
  if (!os::EmptyClipboard()) return fail("EmptyClipboard: {}", os::last_os_error_text());
  os::HGLOBAL block = os::GlobalAlloc(os::GMEM_MOVEABLE, bytes.size());
  if (!block) return fail("GlobalAlloc: {}", os::last_os_error_text());
  void* target = os::GlobalLock(block);
  if (!target) {
    auto error = os::last_os_error_text();
    os::GlobalFree(block);
    return fail("GlobalLock: {}", error);
  }
  std::memcpy(target, bytes.data(), bytes.size());
  os::GlobalUnlock(block);
  if (!os::SetClipboardData(format, block)) {
    auto error = os::last_os_error_text();
    os::GlobalFree(block);
    return fail("SetClipboardData: {}", error);
  }
  return {};
}

Result<std::string> clipboard_bytes(os::UINT format, std::string_view missing) {
  os::HANDLE data = os::GetClipboardData(format);
  if (!data) return fail("{}", missing);
  const void* bytes = os::GlobalLock(data);
  if (!bytes) return fail("GlobalLock: {}", os::last_os_error_text());
  std::string copy(static_cast<const char*>(bytes), os::GlobalSize(data));
  os::GlobalUnlock(data);
  return copy;
}

}  // namespace quorbin::host
