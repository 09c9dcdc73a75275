#pragma once
// The system-wide shortcuts: key-combination texts ("Ctrl+Shift+V"), the map of them by shortcut
// id that the page edits and shortcuts.json keeps, and the registered value of one combination.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/events.hpp"
#include "host/hotkey.hpp"
#include "util/error.hpp"

namespace quorbin {

// Shortcut id ("dock.toggle") to key-combination text ("Ctrl+Shift+V"), page-local ids included.
using ShortcutMap = std::unordered_map<std::string, std::string>;

// The modifier bits, the key code of "no key" and the registered combination are the
// global-shortcut plugin's own.
using host::HotKey;
using host::KEY_NONE;
using host::MOD_ALT;
using host::MOD_CONTROL;
using host::MOD_META;
using host::MOD_SHIFT;
using host::MOD_SUPER;

struct ParsedAccelerator {
  std::uint32_t modifiers = 0;
  std::uint8_t key = KEY_NONE;
  friend bool operator==(const ParsedAccelerator&, const ParsedAccelerator&) = default;
};

// Never fails: a text without a valid key gives KEY_NONE. Modifier words count only when written
// exactly ("Ctrl", "Control", "Alt", "Shift", "Meta", "Super", "Win"); the key is decided by the
// last token that is not a modifier word.
ParsedAccelerator parse_accelerator(std::string_view text);

// The registered form: Meta is registered as Super, and the id is (modifiers << 16) | key.
HotKey make_hotkey(const ParsedAccelerator& parsed);

struct DefaultShortcut {
  std::string_view shortcut_id;
  std::string_view combo;
};

inline constexpr std::string_view SHORTCUT_DOCK_TOGGLE = "dock.toggle";
inline constexpr std::string_view SHORTCUT_CLEAR_HISTORY = "dock.clearHistory";
inline constexpr std::string_view SHORTCUT_QUICKPASTE_TOGGLE = "quickpaste.toggle";

inline constexpr std::array<DefaultShortcut, 3> DEFAULT_SHORTCUTS{{
    {SHORTCUT_DOCK_TOGGLE, "Ctrl+Shift+V"},
    {SHORTCUT_CLEAR_HISTORY, "Ctrl+Shift+Delete"},
    {SHORTCUT_QUICKPASTE_TOGGLE, "Ctrl+`"},
}};

// Emits "quorbin-shortcuts-changed" with the whole map as one JSON object to every window.
Result<void> emit_shortcuts_changed(host::EventSink& app, const ShortcutMap& map);

}  // namespace quorbin
