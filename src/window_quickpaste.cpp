#include "window_quickpaste.hpp"

#include <algorithm>

#include "os/win32.hpp"
#include "util/log.hpp"
#include "window_show.hpp"

namespace quorbin {

std::atomic<bool> QUICKPASTE_HIDE_PENDING{false};

namespace {
constexpr std::string_view kQuickpasteTarget = "quorbin_lib::window_quickpaste";

std::optional<os::POINT> caret_anchor() {
  os::HWND foreground = os::GetForegroundWindow();
  if (!foreground) return std::nullopt;
  os::DWORD thread = os::GetWindowThreadProcessId(foreground, nullptr);
  if (thread == 0) return std::nullopt;
  os::GUITHREADINFO info{};
  info.cbSize = sizeof(os::GUITHREADINFO);
  if (!os::GetGUIThreadInfo(thread, &info) || !info.hwndCaret) return std::nullopt;
  os::POINT point{info.rcCaret.left, info.rcCaret.bottom};
  if (!os::ClientToScreen(info.hwndCaret, &point)) return std::nullopt;
  return point;
}

os::POINT find_anchor() {
  if (auto caret = caret_anchor()) {
    log::debug(kQuickpasteTarget, "quickpaste anchor: caret at ({}, {})", caret->x, caret->y);
    return *caret;
  }
  os::POINT cursor{};
  if (os::GetCursorPos(&cursor)) {
    log::debug(kQuickpasteTarget, "quickpaste anchor: cursor at ({}, {})", cursor.x, cursor.y);
    return cursor;
  }
  log::warn(kQuickpasteTarget, "quickpaste: GetCursorPos failed; defaulting to (200, 200)");
  return QUICKPASTE_FALLBACK_ANCHOR;
}

std::optional<os::RECT> work_area_near(os::POINT anchor) {
  os::MONITORINFO info{};
  info.cbSize = sizeof(os::MONITORINFO);
  if (!os::GetMonitorInfoW(os::MonitorFromPoint(anchor, os::MONITOR_DEFAULTTONEAREST), &info)) return std::nullopt;
  return info.rcWork;
}

}  // namespace

host::PhysicalPosition place_quickpaste(os::POINT anchor, int w, int h, std::optional<os::RECT> work) {
  if (!work) return {anchor.x + QUICKPASTE_GAP_X, anchor.y + QUICKPASTE_GAP_Y};
  const os::RECT& r = *work;
  int x = anchor.x + w + QUICKPASTE_GAP_X <= r.right ? anchor.x + QUICKPASTE_GAP_X
                                                      : std::max(anchor.x - w - QUICKPASTE_GAP_X, r.left);
  int y = anchor.y + QUICKPASTE_GAP_Y + h <= r.bottom ? anchor.y + QUICKPASTE_GAP_Y
                                                       : std::max(anchor.y - h - QUICKPASTE_GAP_Y, r.top);
  // Not std::clamp: a work area smaller than the popup pins it to the left and top edges.
  x = std::max(r.left, std::min(x, r.right - w));
  y = std::max(r.top, std::min(y, r.bottom - h));
  return {x, y};
}

void ensure_quickpaste_visible(const host::App& app) {
  auto window = app.get_window(QUICKPASTE_LABEL);
  if (!window) {
    log::warn(kShellTarget, "ensure_quickpaste_visible: no 'quickpaste' window found");
    return;
  }
  auto hwnd = window->hwnd();
  if (!hwnd) {
    log::warn(kShellTarget, "quickpaste hwnd lookup failed: {}", hwnd.error().message);
    return;
  }
  remember_previous_foreground(app);
  double scale = window->scale_factor().value_or(1.0);
  int w = round_to_pixels(scale * QUICKPASTE_SIZE_LOGICAL.width);
  int h = round_to_pixels(scale * QUICKPASTE_SIZE_LOGICAL.height);
  os::POINT anchor = find_anchor();
  host::PhysicalPosition at = place_quickpaste(anchor, w, h, work_area_near(anchor));

  if (auto sized = window->set_size(QUICKPASTE_SIZE_LOGICAL); !sized)
    log::warn(kQuickpasteTarget, "quickpaste set_size failed: {}", sized.error().message);
  if (auto moved = window->set_position(at); !moved)
    log::warn(kQuickpasteTarget, "quickpaste set_position failed: {}", moved.error().message);
  if (auto placed = window->outer_position())
    log::debug(kQuickpasteTarget, "quickpaste positioned: anchor=({},{}) → ({},{}) scale={:.2f}", anchor.x, anchor.y,
               placed->x, placed->y, scale);
  (void)window->unminimize();
  os::ShowWindow(*hwnd, os::SW_SHOW);
  bring_to_front(app, *window, *hwnd);
  QUICKPASTE_HIDE_PENDING.store(false);
  (void)emit_null(app, QUICKPASTE_SHOW_TRIGGER);
}

void hide_quickpaste_window(const host::App& app) {
  if (QUICKPASTE_HIDE_PENDING.exchange(true)) return;
  auto emitted = emit_null(app, QUICKPASTE_HIDE_REQUEST);
  if (emitted) return;
  log::warn(kQuickpasteTarget, "emit quickpaste:hide-request failed: {}; falling back to direct SW_HIDE",
            emitted.error().message);
  QUICKPASTE_HIDE_PENDING.store(false);
  hide_quickpaste_native(app);
}

void hide_quickpaste_native(const host::App& app) {
  if (auto window = app.get_window(QUICKPASTE_LABEL))
    if (auto hwnd = window->hwnd()) os::ShowWindow(*hwnd, os::SW_HIDE);
}

void toggle_quickpaste_window(const host::App& app) {
  toggle_window(app, QUICKPASTE_LABEL, QUICKPASTE_HIDE_PENDING,
                {"toggle_quickpaste_window: no 'quickpaste' window found", "quickpaste hwnd lookup failed",
                 "toggle quickpaste"},
                hide_quickpaste_window, ensure_quickpaste_visible);
}

}  // namespace quorbin
