#include "backup/import_settings.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "host/global_shortcut.hpp"
#include "store/settings_files.hpp"
#include "util/crash.hpp"

namespace quorbin::backup {
namespace {

constexpr std::uint32_t kMaxRetentionDays = 365;
constexpr std::uint32_t kMaxContentSizeMb = 100;

// Unregisters the current combination and registers the new one; when that is refused the
// current one is registered again and stays.
void reregister(host::GlobalShortcut& plugin, Locked<HotKey>& cell, const HotKey& next) {
  std::lock_guard lock(cell.mutex);
  (void)plugin.unregister_hotkey(cell.value);
  if (plugin.register_hotkey(next)) {
    cell.value = next;
  } else {
    (void)plugin.register_hotkey(cell.value);
  }
}

}  // namespace

void apply_settings(AppState& state, const ImportedSettings& settings,
                    const std::optional<std::filesystem::path>& data_dir) {
  if (settings.trash_retention_days) {
    const std::uint32_t days = std::min(*settings.trash_retention_days, kMaxRetentionDays);
    state.trash_retention_days->store(days);
    (void)store::save_trash_retention(data_dir, days);
  }
  if (settings.history_retention_days) {
    const std::uint32_t days = std::min(*settings.history_retention_days, kMaxRetentionDays);
    state.history_retention_days->store(days);
    (void)store::save_history_retention(data_dir, days);
  }
  if (settings.max_content_size_mb) {
    const std::uint32_t mb = std::min(*settings.max_content_size_mb, kMaxContentSizeMb);
    state.max_content_size_mb->store(mb);
    (void)store::save_max_content_size(data_dir, mb);
  }
  if (settings.paste_mode) {
    const std::uint8_t mode = *settings.paste_mode < 2 ? *settings.paste_mode : 0;
    state.paste_mode->store(mode);
    (void)store::save_paste_mode(data_dir, mode);
  }
  if (settings.monitoring_enabled) {
    state.monitor->paused->exchange(!*settings.monitoring_enabled);
    (void)store::save_monitoring_enabled(data_dir, *settings.monitoring_enabled);
  }
}

std::uint32_t apply_shortcuts(host::App& app, AppState& state, const ShortcutMap& shortcuts,
                              const std::optional<std::filesystem::path>& data_dir) {
  std::uint32_t applied = 0;
  {
    std::lock_guard lock(state.shortcuts->mutex);
    state.shortcuts->value = shortcuts;
    (void)store::save_shortcuts(data_dir, state.shortcuts->value);
    applied = static_cast<std::uint32_t>(state.shortcuts->value.size());
  }

  if (!shortcuts.empty()) {
    auto* plugin = app.plugin<host::GlobalShortcut>();
    if (plugin == nullptr) crash("import_backup: the global-shortcut plugin is not installed");
    const std::array<std::pair<std::string_view, Locked<HotKey>*>, 3> globals{{
        {SHORTCUT_DOCK_TOGGLE, state.hotkey_dock_toggle.get()},
        {SHORTCUT_CLEAR_HISTORY, state.hotkey_clear_history.get()},
        {SHORTCUT_QUICKPASTE_TOGGLE, state.hotkey_quickpaste.get()},
    }};
    for (const auto& [id, cell] : globals) {
      auto combo = shortcuts.find(std::string(id));
      if (combo == shortcuts.end()) continue;
      const ParsedAccelerator parsed = parse_accelerator(combo->second);
      if (parsed.key == KEY_NONE) continue;
      reregister(*plugin, *cell, make_hotkey(parsed));
    }
  }

  std::lock_guard lock(state.shortcuts->mutex);
  (void)emit_shortcuts_changed(app, state.shortcuts->value);
  return applied;
}

}  // namespace quorbin::backup
