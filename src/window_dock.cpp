#include "window_dock.hpp"

#include <chrono>

#include "host/runtime/sleep.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/log.hpp"
#include "window_native.hpp"
#include "window_show.hpp"

namespace quorbin {

std::atomic<bool> DOCK_HIDE_PENDING{false};

namespace {
constexpr std::string_view kDockTarget = "quorbin_lib::window_dock";
constexpr auto kFirstPlacementDelay = std::chrono::milliseconds(100);
}  // namespace

void position_dock(const host::Window& window, DockPlacement placement) {
  auto scale = window.scale_factor();
  double shown_scale = scale ? *scale : 1.0;
  int h = scale ? round_to_pixels(*scale * DOCK_HEIGHT_LOGICAL) : static_cast<int>(DOCK_HEIGHT_LOGICAL);

  auto hwnd = window.hwnd();
  if (!hwnd) {
    log::warn(kDockTarget, "could not get window HWND: {}", hwnd.error().message);
    return;
  }
  os::MONITORINFO info{};
  info.cbSize = sizeof(os::MONITORINFO);
  if (!os::GetMonitorInfoW(os::MonitorFromWindow(*hwnd, os::MONITOR_DEFAULTTOPRIMARY), &info)) {
    log::warn(kDockTarget, "GetMonitorInfoW failed; aborting dock positioning");
    return;
  }
  const os::RECT& m = info.rcMonitor;
  int x = m.left;
  int w = m.right - m.left;
  int y = m.bottom - h;
  log::info(kDockTarget, "dock: scale={:.2f} | monitor=({},{})..({},{}) | placing at ({},{}) size {}x{} (covers taskbar)",
            shown_scale, m.left, m.top, m.right, m.bottom, x, y, w, h);
  bool show = placement == DockPlacement::Show;
  (void)window.set_ignore_cursor_events(!show);
  if (show) os::ShowWindow(*hwnd, os::SW_SHOW);
  if (!os::SetWindowPos(*hwnd, os::HWND_TOPMOST, x, y, w, h, os::SWP_NOACTIVATE | (show ? os::SWP_SHOWWINDOW : 0)))
    log::warn(kDockTarget, "SetWindowPos failed: {}", os::last_os_error_text());
}

void reposition_dock_later(host::Window window) {
  host::runtime::sleep(kFirstPlacementDelay);
  position_dock(window, DockPlacement::Hidden);
}

void ensure_dock_visible(const host::App& app) {
  auto window = app.get_window(DOCK_LABEL);
  if (!window) {
    log::warn(kShellTarget, "ensure_dock_visible: no 'main' window found");
    return;
  }
  auto hwnd = window->hwnd();
  if (!hwnd) {
    log::warn(kShellTarget, "hwnd lookup failed: {}", hwnd.error().message);
    return;
  }
  remember_previous_foreground(app);
  (void)window->unminimize();
  position_dock(*window);
  bring_to_front(app, *window, *hwnd);
  DOCK_HIDE_PENDING.store(false);
  (void)emit_null(app, DOCK_SHOW_TRIGGER);
}

void hide_dock_window(const host::App& app) {
  if (DOCK_HIDE_PENDING.exchange(true)) return;
  auto window = app.get_window(DOCK_LABEL);
  // The fading dock must not catch clicks meant for what lies beneath it.
  if (window) (void)window->set_ignore_cursor_events(true);
  auto emitted = emit_null(app, DOCK_HIDE_REQUEST);
  if (emitted) return;
  log::warn(kDockTarget, "emit dock:hide-request failed: {}; falling back to direct SW_HIDE", emitted.error().message);
  DOCK_HIDE_PENDING.store(false);
  if (window) hide_window_native(*window);
}

void toggle_dock_window(const host::App& app) {
  toggle_window(app, DOCK_LABEL, DOCK_HIDE_PENDING,
                {"toggle_dock_window: no 'main' window found", "hwnd lookup failed", "toggle dock"}, hide_dock_window,
                ensure_dock_visible);
}

}  // namespace quorbin
