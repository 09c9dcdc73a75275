#pragma once
// The tray icon, the program's permanent presence: a left click toggles the dock, a right click
// opens a menu of six items.
#include <string>
#include <string_view>

#include "host/app.hpp"
#include "host/tray_plugin.hpp"

namespace quorbin {

inline constexpr std::string_view TRAY_ID = "main-tray";
inline constexpr std::string_view TRAY_TOOLTIP = "Quorbin — Ctrl+Shift+V";
inline constexpr std::string_view CLEAR_HISTORY_REQUESTED = "clear-history-requested";
inline constexpr std::string_view EMPTY_TRASH_REQUESTED = "empty-trash-requested";

// Builds the icon with the application's default window icon (its absence is a crash); the
// framework's error otherwise.
Result<> build_tray(const host::App& app);

void on_tray_icon_event(const host::App& app, const host::TrayIconEvent& event);
void on_tray_menu_event(const host::App& app, const std::string& id);

}  // namespace quorbin
