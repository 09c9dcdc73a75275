#include "host/os_info_plugin.hpp"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

// The program is a 64-bit Windows program whichever backend answers its calls.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kFacts{{
    {"arch", "x86_64"},
    {"exe_extension", "exe"},
    {"family", "windows"},
    {"os_type", "windows"},
    {"platform", "windows"},
}};

// The true version, "10.0.19045": GetVersionExW would answer what the manifest declares.
Result<std::string> version() {
  os::OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (os::NTSTATUS status = os::RtlGetVersion(&info); status != os::STATUS_SUCCESS)
    return fail("RtlGetVersion failed: {:#x}", static_cast<std::uint32_t>(status));
  return nlohmann::json(fmt::format("{}.{}.{}", info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber)).dump();
}

// The user's locale as a BCP-47 tag, "en-US".
Result<std::string> locale() {
  os::WCHAR name[os::LOCALE_NAME_MAX_LENGTH];
  if (os::GetUserDefaultLocaleName(name, os::LOCALE_NAME_MAX_LENGTH) == 0)
    return fail("GetUserDefaultLocaleName: {}", os::last_os_error_text());
  return nlohmann::json(utf8::from_utf16_lossy(std::u16string_view(name))).dump();
}

}  // namespace

std::optional<Result<std::string>> OsInfoPlugin::invoke(const App&, std::string_view operation, const nlohmann::json&,
                                                        std::string_view) {
  for (auto [key, value] : kFacts)
    if (key == operation) return nlohmann::json(value).dump();
  if (operation == "version") return version();
  if (operation == "locale") return locale();
  return std::nullopt;
}

}  // namespace quorbin::host
