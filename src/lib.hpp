#pragma once
// The program's entry and its one-shot setup. `run` installs logging and the crash hook,
// configures the framework (plugins, setup, window events, the command dispatcher), builds the
// application context on a thread of its own and runs the event loop; `setup`, called by the
// loop once it is ready, wires the shared state, tray, shortcuts and background work.
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "host/app.hpp"
#include "host/hotkey.hpp"
#include "host/plugin.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin {

inline constexpr std::string_view APP_IDENTIFIER = "com.quorbin.app";
inline constexpr std::size_t CONTEXT_THREAD_STACK = 8 * 1024 * 1024;

// dock.toggle, dock.clearHistory, quickpaste.toggle: what a stored combination that does not
// parse falls back to.
using DefaultHotKeys = std::array<host::HotKey, 3>;
DefaultHotKeys default_hotkeys();

// Fails only when a tray step fails; the data folder and the store are crashes.
Result<> setup(const host::App& app, const DefaultHotKeys& defaults);

// What only the executable can bring to `run`: the parts that serve the embedded page, which
// the executable alone links.
struct RunParts {
  // Runs on the context thread.
  std::function<host::AppContext()> app_context;
  // The windows' web view: on this platform the bridge that any browser connects to.
  std::unique_ptr<host::Plugin> web_view;
  // Makes a window the foreground window; empty falls back to the window's own focus request.
  std::function<bool(os::HWND)> force_foreground_window;
};

// The process's exit code once the loop has ended.
int run(RunParts parts);

}  // namespace quorbin
