#include "os/os_error.hpp"

#include <fmt/format.h>

#include <array>

#include "os/win32/errors.hpp"
#include "util/utf8.hpp"

namespace quorbin::os {

std::string os_error_text(DWORD code) {
  std::array<WCHAR, 512> buffer{};
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                           buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
  std::u16string_view text(buffer.data(), n);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' '))
    text.remove_suffix(1);
  std::string message = text.empty() ? fmt::format("Unknown error {:#x}", code) : utf8::from_utf16_lossy(text);
  return fmt::format("OSError ({}): {}", code, message);
}

std::string last_os_error_text() { return os_error_text(GetLastError()); }

}  // namespace quorbin::os
