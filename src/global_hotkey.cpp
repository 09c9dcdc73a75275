#include "global_hotkey.hpp"

#include <mutex>

#include "app_state.hpp"
#include "tray_menu.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"
#include "window_quickpaste.hpp"
#include "window_show.hpp"

namespace quorbin {
namespace {

constexpr std::string_view kGlobalHotkeyTarget = "quorbin_lib";

HotKey copy_of(Locked<HotKey>& cell) {
  std::lock_guard lock(cell.mutex);
  return cell.value;
}

void request_clear_history(const host::App& app) {
  log::info(kGlobalHotkeyTarget, "global hotkey clear history requested");
  ensure_dock_visible(app);
  (void)emit_null(app, CLEAR_HISTORY_REQUESTED);
}

void toggle_dock(const host::App& app) {
  log::info(kGlobalHotkeyTarget, "global hotkey toggle dock");
  toggle_dock_window(app);
}

void toggle_quickpaste(const host::App& app) {
  log::info(kGlobalHotkeyTarget, "global hotkey toggle quickpaste");
  toggle_quickpaste_window(app);
}

}  // namespace

void on_global_hotkey(const host::App& app, const host::HotKey& shortcut, host::ShortcutState state) {
  if (state != host::ShortcutState::Pressed) return;
  auto* app_state = app.try_state<AppState>();
  if (!app_state) return;
  // Copied before acting, so no window operation ever runs while a cell is locked.
  const std::pair<HotKey, void (*)(const host::App&)> actions[] = {
      {copy_of(*app_state->hotkey_dock_toggle), toggle_dock},
      {copy_of(*app_state->hotkey_quickpaste), toggle_quickpaste},
      {copy_of(*app_state->hotkey_clear_history), request_clear_history},
  };
  for (const auto& [hotkey, act] : actions) {
    if (hotkey == shortcut) {
      act(app);
      return;
    }
  }
}

}  // namespace quorbin
