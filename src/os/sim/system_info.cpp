// RtlGetVersion and GetUserDefaultLocaleName answer what the control API set.
#include "os/sim/system_info.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/system_info.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

struct SystemInfo {
  std::mutex mutex;
  OsVersion version;
  std::u16string locale = u"en-US";
};

SystemInfo& info() {
  static auto* state = new SystemInfo;
  return *state;
}

}  // namespace

void reset_system_info() {
  auto& state = info();
  std::lock_guard lock(state.mutex);
  state.version = OsVersion{};
  state.locale = u"en-US";
}

void Desktop::set_os_version(const OsVersion& version) {
  auto& state = info();
  std::lock_guard lock(state.mutex);
  state.version = version;
}

void Desktop::set_user_locale(std::string_view bcp47) {
  auto& state = info();
  std::lock_guard lock(state.mutex);
  state.locale = utf8::to_utf16(bcp47);
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

NTSTATUS RtlGetVersion(OSVERSIONINFOW* lpVersionInformation) {
  // Not a Win32 call: it reports its failure as a status, never through the last error.
  if (sim::enter("RtlGetVersion")) return STATUS_INVALID_PARAMETER;
  if (!lpVersionInformation || lpVersionInformation->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW))
    return STATUS_INVALID_PARAMETER;
  auto& state = sim::info();
  std::lock_guard lock(state.mutex);
  lpVersionInformation->dwMajorVersion = state.version.major;
  lpVersionInformation->dwMinorVersion = state.version.minor;
  lpVersionInformation->dwBuildNumber = state.version.build;
  lpVersionInformation->dwPlatformId = VER_PLATFORM_WIN32_NT;
  std::fill(std::begin(lpVersionInformation->szCSDVersion), std::end(lpVersionInformation->szCSDVersion), u'\0');
  return STATUS_SUCCESS;
}

int GetUserDefaultLocaleName(LPWSTR lpLocaleName, int cchLocaleName) {
  if (sim::enter("GetUserDefaultLocaleName", fmt::format("{}", cchLocaleName))) return 0;
  auto& state = sim::info();
  std::lock_guard lock(state.mutex);
  auto needed = static_cast<int>(state.locale.size()) + 1;
  if (!lpLocaleName || cchLocaleName < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(state.locale.begin(), state.locale.end(), lpLocaleName);
  lpLocaleName[state.locale.size()] = u'\0';
  return needed;
}

}  // namespace quorbin::os
