#include "os/os_error.hpp"

#include <array>

#include "os/win32/errors.hpp"
#include "util/os_error_form.hpp"

namespace quorbin::os {

std::string os_error_text(DWORD code) {
  std::array<WCHAR, 512> buffer{};
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                           buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
  return util::os_error_form(code, std::u16string_view(buffer.data(), n));
}

std::string last_os_error_text() { return os_error_text(GetLastError()); }

}  // namespace quorbin::os
