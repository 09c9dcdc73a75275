#pragma once
// The light or dark theme a window is drawn in: fixed by the page, or following the system's
// app theme (the user's "AppsUseLightTheme" setting), which Windows announces to every top-level
// window with WM_SETTINGCHANGE "ImmersiveColorSet".
#include <optional>
#include <string_view>

#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::host {

enum class Theme { Light, Dark };

// "light" or "dark".
std::string_view theme_name(Theme theme);
std::optional<Theme> theme_from_name(std::string_view name);

// The system's app theme; light when the user never chose one.
Theme system_theme();

// Whether a WM_SETTINGCHANGE's lParam says that the system's theme may have changed.
bool is_theme_change(os::LPARAM setting);

// Draws the window's frame in `theme`.
Result<> draw_frame(os::HWND hwnd, Theme theme);

}  // namespace quorbin::host
