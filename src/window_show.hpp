#pragma once
// What showing the dock and the quick-paste popup have in common: remembering the window a
// later paste goes back to, bringing the shown window to the front, the toggle between hiding
// and showing, and the pixel arithmetic.
#include <atomic>
#include <string_view>

#include "host/app.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin {

// True when `hwnd` belongs to the program's own process: the windows the framework manages,
// floating cards included, and the ones it keeps hidden, such as the tray menu's window, which
// takes the foreground while its menu is open.
bool is_own_window(os::HWND hwnd);

// Stores the current foreground window in AppState.previous_foreground unless it is null, one
// of the program's own windows, or AppState is not managed yet.
void remember_previous_foreground(const host::App& app);

// The foreground hand-back first; the framework's focus request when that is refused.
void bring_to_front(const host::App& app, const host::Window& window, os::HWND hwnd);

// The log target of the lines that the dock and the quick-paste popup share.
inline constexpr std::string_view kShellTarget = "quorbin_lib";

// The warnings and the state line of one window's toggle, all with the target kShellTarget.
struct ToggleTexts {
  std::string_view no_window;     // the whole warning when no window has the label
  std::string_view hwnd_failure;  // "{hwnd_failure}: {error}"
  std::string_view state;         // "{state}: currently_visible={} hide_pending={}"
};

// Hides the window `label` when it is visible and no hide is pending, otherwise shows it: a
// toggle while a hide is pending shows the window again.
void toggle_window(const host::App& app, std::string_view label, const std::atomic<bool>& hide_pending,
                   const ToggleTexts& texts, void (*hide)(const host::App&), void (*show)(const host::App&));

// True when the window `label` is visible and no hide of it is pending: what a show leaves, until
// the next hide begins.
bool shown_and_not_hiding(const host::App& app, std::string_view label, const std::atomic<bool>& hide_pending);

// `value` rounded half away from zero and clamped to the signed 32-bit range; NaN gives 0.
int round_to_pixels(double value);

// Emits `event` with the JSON payload null to every window.
Result<> emit_null(const host::App& app, std::string_view event);

}  // namespace quorbin
