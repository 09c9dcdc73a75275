#pragma once
// The dock and the popup get out of the way when another application's window comes to the
// front: a system-wide WinEvent hook on foreground changes, skipping the program's own process,
// asks each visible one to hide through its handshake. Installed once per process, never removed.
#include "host/app.hpp"
#include "os/win32/types.hpp"

namespace quorbin {

// Keeps a copy of `app` for the callback and installs the hook, logging the outcome.
void install_foreground_watcher(const host::App& app);

// The WinEvent callback; runs on the installing (main) thread.
void on_foreground_change(os::HWINEVENTHOOK hook, os::DWORD event, os::HWND hwnd, os::LONG object_id,
                          os::LONG child_id, os::DWORD event_thread, os::DWORD event_time);

}  // namespace quorbin
