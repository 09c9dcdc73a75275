#pragma once
// The program's entry and its one-shot setup. `run` installs logging and the crash hook,
// configures the framework (plugins, setup, window events, the command dispatcher), builds the
// application context on a thread of its own and runs the event loop; `setup`, called by the
// loop once it is ready, wires the shared state, tray, shortcuts and background work.
#include <array>
#include <functional>
#include <string_view>

#include "host/app.hpp"
#include "host/builder.hpp"
#include "host/hotkey.hpp"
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

// What the rest of the program brings to `run`.
struct RunParts {
  // Runs on the context thread.
  std::function<host::AppContext()> app_context;
  host::InvokeHandler invoke_handler;
  // Plugs the page's transport into the builder (the bridge on this platform); may be empty.
  std::function<void(host::Builder&)> attach_web_view;
  std::function<bool(os::HWND)> force_foreground_window;
  std::function<Result<>(const host::App&)> open_settings_window;
};

// The process's exit code once the loop has ended.
int run(RunParts parts);

}  // namespace quorbin
