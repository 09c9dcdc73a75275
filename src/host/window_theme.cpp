#include "host/window_theme.hpp"

#include <string_view>

#include "os/win32.hpp"

namespace quorbin::host {
namespace {

constexpr os::WCHAR kPersonalizeKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr os::WCHAR kAppsUseLightTheme[] = u"AppsUseLightTheme";
constexpr std::u16string_view kColorSetChange = u"ImmersiveColorSet";

}  // namespace

std::string_view theme_name(Theme theme) { return theme == Theme::Dark ? "dark" : "light"; }

std::optional<Theme> theme_from_name(std::string_view name) {
  if (name == "light") return Theme::Light;
  if (name == "dark") return Theme::Dark;
  return std::nullopt;
}

Theme system_theme() {
  os::HKEY key = nullptr;
  if (os::RegOpenKeyExW(os::HKEY_CURRENT_USER, kPersonalizeKey, 0, os::KEY_QUERY_VALUE, &key) != os::ERROR_SUCCESS)
    return Theme::Light;
  os::DWORD light = 1;
  os::DWORD type = 0;
  os::DWORD size = sizeof light;
  auto read = os::RegQueryValueExW(key, kAppsUseLightTheme, nullptr, &type, reinterpret_cast<os::BYTE*>(&light), &size);
  os::RegCloseKey(key);
  if (read != os::ERROR_SUCCESS || type != os::REG_DWORD) return Theme::Light;
  return light == 0 ? Theme::Dark : Theme::Light;
}

bool is_theme_change(os::LPARAM setting) {
  const auto* name = reinterpret_cast<const os::WCHAR*>(setting);
  return name && std::u16string_view(name) == kColorSetChange;
}

Result<> draw_frame(os::HWND hwnd, Theme theme) {
  os::BOOL dark = theme == Theme::Dark ? os::TRUE : os::FALSE;
  os::HRESULT hr = os::DwmSetWindowAttribute(hwnd, os::DWMWA_USE_IMMERSIVE_DARK_MODE, &dark, sizeof dark);
  if (hr < 0) return fail("DwmSetWindowAttribute: {:#x}", static_cast<unsigned>(hr));
  return {};
}

}  // namespace quorbin::host
