#include "backup/import_settings.hpp"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "global_slots.hpp"
#include "store/settings_files.hpp"

namespace quorbin::backup {
namespace {

constexpr std::uint32_t kMaxRetentionDays = 365;
constexpr std::uint32_t kMaxContentSizeMb = 100;

// The backup's global combinations take the place of the current ones all together or not at all:
// when one does not parse or is refused, every slot keeps the combination it had. They are all
// freed first, so that two ids that trade their combinations are not refused each other's.
bool register_backup_globals(const host::App& app, AppState& state, const ShortcutMap& shortcuts) {
  std::vector<Locked<HotKey>*> slots;
  std::vector<HotKey> next;
  for (const auto& global : GLOBAL_SLOTS) {
    auto combo = shortcuts.find(std::string(global.id));
    if (combo == shortcuts.end()) continue;
    const ParsedAccelerator parsed = parse_accelerator(combo->second);
    if (parsed.key == KEY_NONE) return false;
    slots.push_back((state.*global.slot).get());
    next.push_back(make_hotkey(parsed));
  }
  if (slots.empty()) return true;
  auto& plugin = shortcut_plugin(app);
  const std::vector<HotKey> previous = unregister_slots(plugin, slots);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (register_into(plugin, *slots[i], next[i])) continue;
    // Those taken so far are given up before the previous ones come back, which may be among
    // them; the refused one was never registered, so it is not unregistered.
    (void)unregister_slots(plugin, std::span(slots).first(i));
    for (std::size_t j = 0; j < slots.size(); ++j) (void)register_into(plugin, *slots[j], previous[j]);
    return false;
  }
  return true;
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
  ShortcutMap taken = shortcuts;
  if (!register_backup_globals(app, state, shortcuts))
    std::erase_if(taken, [](const auto& entry) { return global_slot(entry.first) != nullptr; });
  const auto applied = static_cast<std::uint32_t>(taken.size());
  ShortcutMap copy;
  {
    std::lock_guard lock(state.shortcuts->mutex);
    // A global id keeps its entry unless the backup's combination for it was registered, so that
    // the next start registers what works now.
    for (const auto& global : GLOBAL_SLOTS) {
      const std::string id(global.id);
      auto current = state.shortcuts->value.find(id);
      if (!taken.contains(id) && current != state.shortcuts->value.end()) taken.insert(*current);
    }
    state.shortcuts->value = std::move(taken);
    (void)store::save_shortcuts(data_dir, state.shortcuts->value);
    copy = state.shortcuts->value;
  }
  (void)emit_shortcuts_changed(app, copy);
  return applied;
}

}  // namespace quorbin::backup
