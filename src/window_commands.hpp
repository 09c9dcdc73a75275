#pragma once
// The page's commands on the dock and the quick-paste popup. A missing window makes each of
// them do nothing; only show_main_window answers an error.
#include "host/app.hpp"
#include "util/error.hpp"

namespace quorbin {

// The show, focus and unminimize requests on "main", stopping at the first that fails. Native
// only: the page is not told, and neither the pending flag nor the paste target changes.
Result<> show_main_window(const host::App& app);
void hide_main_window(const host::App& app);
// Ends the dock's hide handshake: clears the flag, then hides the dock at once, click-through.
void finalize_dock_hide(const host::App& app);

void show_quickpaste(const host::App& app);
void hide_quickpaste(const host::App& app);
// Ends the popup's hide handshake: clears the flag, then hides the popup at once.
void finalize_quickpaste_hide(const host::App& app);

}  // namespace quorbin
