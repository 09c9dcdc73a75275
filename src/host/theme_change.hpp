#pragma once
// A window's theme after the page fixed one or the system's changed.
#include <optional>

#include "host/app_core.hpp"

namespace quorbin::host {

// The event a window's own pages get, with "light" or "dark", when its drawn theme changes.
inline constexpr std::string_view kThemeChangedEvent = "window:theme-changed";

// On the main thread: draws the window in `fixed`, or in the system's theme when none, records
// both, and tells the window's pages when the drawn theme changed.
Result<> retheme(AppCore& core, const WindowRecord& record, std::optional<Theme> fixed);

}  // namespace quorbin::host
