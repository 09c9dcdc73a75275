#include "foreground_watcher.hpp"

#include <atomic>
#include <memory>
#include <mutex>

#include "os/win32.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"
#include "window_quickpaste.hpp"

namespace quorbin {
namespace {

constexpr std::string_view kForegroundWatcherTarget = "quorbin_lib";

// Set once and never cleared. Held weakly, so the cell never keeps an ended application alive;
// while the application runs, it is as good as a copy of its handle.
struct WatchCell {
  std::mutex mutex;
  bool set = false;
  std::weak_ptr<host::AppCore> app;
};
WatchCell FOREGROUND_WATCH_APP;
std::atomic<os::HWINEVENTHOOK> FOREGROUND_WATCH_HOOK{nullptr};

void hide_if_visible(const host::App& app, std::string_view label, const std::atomic<bool>& pending,
                     void (*hide)(const host::App&)) {
  auto window = app.get_window(label);
  if (!window) return;
  auto visible = window->is_visible();
  if (visible && *visible && !pending.load()) hide(app);
}

}  // namespace

void install_foreground_watcher(const host::App& app) {
  {
    std::lock_guard lock(FOREGROUND_WATCH_APP.mutex);
    if (FOREGROUND_WATCH_APP.set) {
      log::warn(kForegroundWatcherTarget, "foreground watcher already installed; skipping");
      return;
    }
    FOREGROUND_WATCH_APP.set = true;
    FOREGROUND_WATCH_APP.app = app.core();
  }
  os::HWINEVENTHOOK hook = os::SetWinEventHook(os::EVENT_SYSTEM_FOREGROUND, os::EVENT_SYSTEM_FOREGROUND, nullptr,
                                               on_foreground_change, 0, 0,
                                               os::WINEVENT_OUTOFCONTEXT | os::WINEVENT_SKIPOWNPROCESS);
  if (!hook) {
    log::warn(kForegroundWatcherTarget, "SetWinEventHook failed; auto-hide on focus loss disabled");
    return;
  }
  FOREGROUND_WATCH_HOOK.store(hook);
  log::info(kForegroundWatcherTarget, "foreground watcher installed (auto-hide on external focus)");
}

void on_foreground_change(os::HWINEVENTHOOK, os::DWORD event, os::HWND hwnd, os::LONG object_id, os::LONG,
                          os::DWORD, os::DWORD) {
  if (event != os::EVENT_SYSTEM_FOREGROUND || !hwnd || object_id != os::OBJID_WINDOW) return;
  std::shared_ptr<host::AppCore> core;
  {
    std::lock_guard lock(FOREGROUND_WATCH_APP.mutex);
    core = FOREGROUND_WATCH_APP.app.lock();
  }
  if (!core) return;
  host::App app(core);
  hide_if_visible(app, DOCK_LABEL, DOCK_HIDE_PENDING, hide_dock_window);
  hide_if_visible(app, QUICKPASTE_LABEL, QUICKPASTE_HIDE_PENDING, hide_quickpaste_window);
}

}  // namespace quorbin
