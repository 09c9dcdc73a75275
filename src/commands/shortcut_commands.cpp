// The shortcut commands: read the stored combinations, change one, reset all. A change to one of
// the three global ids is registered with the system first and stored only when that succeeded.
#include <array>
#include <cstddef>
#include <mutex>

#include "commands/command_groups.hpp"
#include "commands/data_dir.hpp"
#include "global_slots.hpp"
#include "store/settings_files.hpp"
#include "util/json_writer.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::commands {
namespace {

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
Result<void> register_global(const host::App& app, AppState& state, const GlobalSlot& global,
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
  if (const GlobalSlot* global = global_slot(id))
    if (auto registered = register_global(app, state, *global, combo); !registered) return registered;
  ShortcutMap copy = update_map(app, state, [&](ShortcutMap& map) { map.insert_or_assign(id, combo); });
  (void)emit_shortcuts_changed(app, copy);
  return {};
}

// Every slot is freed before any default is registered: a default that another slot still held
// would be refused, and recorded all the same, leaving its shortcut dead until the next start.
JsonText reset_shortcuts(host::App app, AppState& state) {
  ShortcutMap empty = update_map(app, state, [](ShortcutMap& map) { map.clear(); });
  auto& plugin = shortcut_plugin(app);
  std::array<Locked<HotKey>*, GLOBAL_SLOTS.size()> slots{};
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = (state.*GLOBAL_SLOTS[i].slot).get();
  (void)unregister_slots(plugin, slots);
  for (std::size_t i = 0; i < slots.size(); ++i)
    (void)register_into(plugin, *slots[i], make_hotkey(parse_accelerator(GLOBAL_SLOTS[i].default_combo)));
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
