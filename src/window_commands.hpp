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
// The dock's page has loaded and settles its hidden starting state. A page may load after its
// window was shown (its browser connected late) or while a show is on its way: a dock shown and
// not being hidden stays shown, and the answer true tells the page to show its content as if it
// had heard that show. Otherwise the settle is finalize_dock_hide, answering false. Either way it
// starts a first run's welcome, which waits for the dock's page.
bool settle_dock_at_load(const host::App& app);

void show_quickpaste(const host::App& app);
void hide_quickpaste(const host::App& app);
// Ends the popup's hide handshake: clears the flag, then hides the popup at once.
void finalize_quickpaste_hide(const host::App& app);
// The popup's page has loaded: settles like the dock's page (settle_dock_at_load), so that a popup
// shown before its page connected does not stay blank.
bool settle_quickpaste_at_load(const host::App& app);

}  // namespace quorbin
