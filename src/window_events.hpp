#pragma once
// The framework's entry points into the shell for windows: the window-event listener (the
// settings window hides on close and takes the program's icons on focus) and the second start's
// hand-over (the running dock comes forward).
#include <string>
#include <vector>

#include "host/app.hpp"
#include "host/window_event.hpp"

namespace quorbin {

inline constexpr std::string_view SETTINGS_LABEL = "settings";

void on_window_event(const host::Window& window, host::WindowEvent& event);

// Shows the running dock as its shortcut does (ensure_dock_visible): the paste target recorded,
// a pending hide cleared, and "dock:show-trigger" to its page.
void on_second_instance(const host::App& app, std::vector<std::string> arguments, std::string working_folder);

}  // namespace quorbin
