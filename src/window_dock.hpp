#pragma once
// The dock: the window "main", a frameless strip along the bottom of its monitor. Hiding it is a
// handshake with its page: the shell asks ("dock:hide-request"), the page plays its closing
// animation and answers with finalize_dock_hide, which hides the window at once. Every operation
// logs or drops its failures and returns nothing.
#include <atomic>
#include <string_view>

#include "host/app.hpp"

namespace quorbin {

inline constexpr std::string_view DOCK_LABEL = "main";
inline constexpr std::string_view DOCK_SHOW_TRIGGER = "dock:show-trigger";
inline constexpr std::string_view DOCK_HIDE_REQUEST = "dock:hide-request";
inline constexpr double DOCK_HEIGHT_LOGICAL = 340.0;

// True while a hide request is out and the page has not finished it.
extern std::atomic<bool> DOCK_HIDE_PENDING;

// Shows the dock in front with the focus and tells the page ("dock:show-trigger").
void ensure_dock_visible(const host::App& app);
// Starts the hide handshake; only the first of several requests goes out.
void hide_dock_window(const host::App& app);
// Hides the dock when it is visible and no hide is pending, otherwise shows it.
void toggle_dock_window(const host::App& app);

// Whether the placement shows the dock. Only a show that the page hears of may: the page keeps
// its content hidden until "dock:show-trigger", so a dock shown natively before that would be an
// invisible topmost strip over the taskbar catching the user's clicks (and a first toggle would
// "hide" what nobody could see).
enum class DockPlacement { Show, Hidden };

// Sizes the dock to its monitor's full width and 340 logical pixels high at the monitor's
// bottom edge (over the taskbar), topmost without activating it; shown and taking the mouse, or
// left hidden and click-through.
void position_dock(const host::Window& window, DockPlacement placement = DockPlacement::Show);
// The task of the first placement: 100 ms later, places the dock, hidden, so that its first show
// only has to reveal it.
void reposition_dock_later(host::Window window);

}  // namespace quorbin
