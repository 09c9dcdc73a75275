#include "util/win/last_error.hpp"

#include <windows.h>

#include <array>
#include <string_view>

#include "util/os_error_form.hpp"

namespace quorbin::util {

std::string last_error_text() {
  const DWORD code = ::GetLastError();
  std::array<wchar_t, 512> buffer{};
  const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                   buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
  return os_error_form(code, std::u16string_view(reinterpret_cast<const char16_t*>(buffer.data()), n));
}

}  // namespace quorbin::util
