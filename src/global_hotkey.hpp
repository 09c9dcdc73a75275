#pragma once
// The handler of the three system-wide shortcuts: every press and release of a registered
// combination reaches it on the main thread; a press is matched against the current combinations
// in AppState.
#include "host/app.hpp"
#include "host/hotkey.hpp"

namespace quorbin {

// Matches in the order dock.toggle, quickpaste.toggle, dock.clearHistory; the first match acts.
// A release, a press before AppState is managed and a press that matches nothing do nothing.
void on_global_hotkey(const host::App& app, const host::HotKey& shortcut, host::ShortcutState state);

}  // namespace quorbin
