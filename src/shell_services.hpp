#pragma once
// What the shell's window functions need beyond the framework: the task runtime that their
// delayed work runs on, the two operations that live with the paste engine and the window
// commands, and the link-preview start that captures and imports share. `run` puts one value
// under the application's management before the loop starts; the window functions find it
// through the application handle.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "clipboard/pipeline.hpp"
#include "host/app.hpp"
#include "host/runtime/runtime.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin {

struct ShellServices {
  // Owned by whoever runs the loop and destroyed after it has ended, so that stopping it unwinds
  // the tasks, which hold application handles of their own.
  host::runtime::Runtime* runtime = nullptr;
  // Makes `hwnd` the foreground window; false when the system refused.
  std::function<bool(os::HWND)> force_foreground_window;
  // Brings the settings window forward, creating it when it is missing.
  std::function<Result<>(const host::App&)> open_settings_window;
  // Starts the link preview of a newly stored link item; set by `setup` with the capture
  // pipeline, so that a backup import fetches its links the same way.
  clipboard::StartLinkPreview start_link_preview = {};
  // The data folder of a first run's welcome that waits for the dock's page to load. Set by
  // `setup`, taken by the first load of that page; main thread only.
  std::optional<std::filesystem::path> welcome_waiting = {};
};

// The managed services; their absence is a broken invariant, since `run` always provides them.
ShellServices& shell_services(const host::App& app);

}  // namespace quorbin
