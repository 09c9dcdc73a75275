// The shortcut commands: read the stored combinations, change one, reset all. A change to one of
// the three global ids is registered with the system first and stored only when that succeeded.
#include <array>
#include <optional>

#include "commands/command_groups.hpp"
#include "commands/data_dir.hpp"
#include "host/global_shortcut.hpp"
#include "store/settings_files.hpp"
#include "util/crash.hpp"
#include "util/json_writer.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::commands {
namespace {

using Slot = std::shared_ptr<Locked<HotKey>> AppState::*;

struct GlobalShortcut {
  std::string_view id;
  Slot slot;
  std::string_view default_combo;
};

constexpr std::array<GlobalShortcut, 3> GLOBAL_SHORTCUTS{{
    {SHORTCUT_DOCK_TOGGLE, &AppState::hotkey_dock_toggle, DEFAULT_SHORTCUTS[0].combo},
    {SHORTCUT_CLEAR_HISTORY, &AppState::hotkey_clear_history, DEFAULT_SHORTCUTS[1].combo},
    {SHORTCUT_QUICKPASTE_TOGGLE, &AppState::hotkey_quickpaste, DEFAULT_SHORTCUTS[2].combo},
}};

const GlobalShortcut* global_shortcut(std::string_view id) {
  for (const auto& shortcut : GLOBAL_SHORTCUTS)
    if (shortcut.id == id) return &shortcut;
  return nullptr;
}

host::GlobalShortcut& shortcut_plugin(const host::App& app) {
  auto* plugin = app.plugin<host::GlobalShortcut>();
  if (plugin == nullptr) crash("the global-shortcut plugin is not installed");
  return *plugin;
}

// Changes the map under its lock, writes the file (a failure dropped) and hands back a copy.
template <class Change>
ShortcutMap update_map(const host::App& app, AppState& state, Change change) {
  std::lock_guard lock(state.shortcuts->mutex);
  change(state.shortcuts->value);
  (void)store::save_shortcuts(data_dir(app), state.shortcuts->value);
  return state.shortcuts->value;
}

JsonText get_shortcuts(AppState& state) {
  ShortcutMap copy;
  {
    std::lock_guard lock(state.shortcuts->mutex);
    copy = state.shortcuts->value;
  }
  return {json::write_compact(nlohmann::json(copy))};
}

// Registers combo in the global id's slot in place of its current shortcut; when the system
// refuses it, the current one is registered again and stays in the slot.
Result<void> register_global(const host::App& app, AppState& state, const GlobalShortcut& global,
                             const std::string& combo) {
  auto parsed = parse_accelerator(combo);
  if (parsed.key == KEY_NONE) return fail("invalid combo: {}", combo);
  HotKey next = make_hotkey(parsed);
  auto& plugin = shortcut_plugin(app);
  auto& slot = *(state.*(global.slot));
  std::lock_guard lock(slot.mutex);
  (void)plugin.unregister_hotkey(slot.value);
  if (auto registered = plugin.register_hotkey(next); !registered) {
    (void)plugin.register_hotkey(slot.value);
    return fail("register failed: {}", registered.error().message);
  }
  slot.value = next;
  return {};
}

Result<void> set_shortcut(host::App app, AppState& state, const std::string& id, const std::string& combo) {
  // A global combination is stored only once it works: a refused one would reach every window
  // with the next change's map, and the next start would register it and lose the working one.
  if (const GlobalShortcut* global = global_shortcut(id))
    if (auto registered = register_global(app, state, *global, combo); !registered) return registered;
  ShortcutMap copy = update_map(app, state, [&](ShortcutMap& map) { map.insert_or_assign(id, combo); });
  (void)emit_shortcuts_changed(app, copy);
  return {};
}

JsonText reset_shortcuts(host::App app, AppState& state) {
  ShortcutMap empty = update_map(app, state, [](ShortcutMap& map) { map.clear(); });
  auto& plugin = shortcut_plugin(app);
  for (const auto& global : GLOBAL_SHORTCUTS) {
    HotKey fallback = make_hotkey(parse_accelerator(global.default_combo));
    auto& slot = *(state.*(global.slot));
    std::lock_guard lock(slot.mutex);
    (void)plugin.unregister_hotkey(slot.value);
    (void)plugin.register_hotkey(fallback);
    slot.value = fallback;
  }
  (void)emit_shortcuts_changed(app, empty);
  return {"null"};
}

}  // namespace

std::vector<CommandRow> shortcut_rows() {
  return {
      command("get_shortcuts", reads(state), get_shortcuts),
      command("set_shortcut", reads(app, state, text("id"), text("combo")), set_shortcut),
      command("reset_shortcuts", reads(app, state), reset_shortcuts),
  };
}

}  // namespace quorbin::commands
