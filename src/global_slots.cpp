#include "global_slots.hpp"

#include <mutex>

#include "util/crash.hpp"

namespace quorbin {

const GlobalSlot* global_slot(std::string_view id) {
  for (const auto& global : GLOBAL_SLOTS)
    if (global.id == id) return &global;
  return nullptr;
}

host::GlobalShortcut& shortcut_plugin(const host::App& app) {
  auto* plugin = app.plugin<host::GlobalShortcut>();
  if (plugin == nullptr) crash("the global-shortcut plugin is not installed");
  return *plugin;
}

std::vector<HotKey> unregister_slots(host::GlobalShortcut& plugin, std::span<Locked<HotKey>* const> slots) {
  std::vector<HotKey> held;
  for (Locked<HotKey>* slot : slots) {
    std::lock_guard lock(slot->mutex);
    (void)plugin.unregister_hotkey(slot->value);
    held.push_back(slot->value);
  }
  return held;
}

Result<> register_into(host::GlobalShortcut& plugin, Locked<HotKey>& slot, const HotKey& hotkey) {
  std::lock_guard lock(slot.mutex);
  auto registered = plugin.register_hotkey(hotkey);
  slot.value = hotkey;
  return registered;
}

}  // namespace quorbin
