#pragma once
// The slots of the application state that hold the combinations of the three global shortcuts,
// and the calls that change several of them at once through the global-shortcut plugin.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app_state.hpp"
#include "host/app.hpp"
#include "host/global_shortcut.hpp"

namespace quorbin {

struct GlobalSlot {
  std::string_view id;
  std::shared_ptr<Locked<HotKey>> AppState::*slot;
  std::string_view default_combo;
};

// In the order in which they change: dock.toggle, dock.clearHistory, quickpaste.toggle.
inline constexpr std::array<GlobalSlot, 3> GLOBAL_SLOTS{{
    {SHORTCUT_DOCK_TOGGLE, &AppState::hotkey_dock_toggle, DEFAULT_SHORTCUTS[0].combo},
    {SHORTCUT_CLEAR_HISTORY, &AppState::hotkey_clear_history, DEFAULT_SHORTCUTS[1].combo},
    {SHORTCUT_QUICKPASTE_TOGGLE, &AppState::hotkey_quickpaste, DEFAULT_SHORTCUTS[2].combo},
}};

// The global id's slot, compared exactly; none for a page-local id.
const GlobalSlot* global_slot(std::string_view id);

// Start-up always installs the plugin; its absence ends the program.
host::GlobalShortcut& shortcut_plugin(const host::App& app);

// Unregisters the combination in each slot (a failure is dropped) and answers what they held.
// Slots that change together are all freed first, so that none is refused a combination that
// another of them still holds. Each slot is locked on its own.
std::vector<HotKey> unregister_slots(host::GlobalShortcut& plugin, std::span<Locked<HotKey>* const> slots);

// Registers `hotkey` and records it in the slot, whether or not the system took it.
Result<> register_into(host::GlobalShortcut& plugin, Locked<HotKey>& slot, const HotKey& hotkey);

}  // namespace quorbin
