#pragma once
// The settings window brought forward, shared by the command and the tray's "settings" item.
#include "host/app.hpp"
#include "util/error.hpp"

namespace quorbin::commands {

// Shows, unminimizes and focuses the settings window, stopping at the first failing request;
// creates it when it is missing ("create settings window: {}").
Result<void> open_settings_window(const host::App& app);

}  // namespace quorbin::commands
