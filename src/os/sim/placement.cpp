// Visibility, position and z-order of windows.
#include <fmt/format.h>

#include "os/sim/focus.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/windows.hpp"
#include "os/sim/zorder.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

bool special_insert_after(HWND hwnd) {
  return hwnd == HWND_TOP || hwnd == HWND_BOTTOM || hwnd == HWND_TOPMOST || hwnd == HWND_NOTOPMOST;
}

void hide(World& w, Window& win) {
  win.style &= ~WS_VISIBLE;
  foreground_leaving(w, win.handle);
}

// Hands the window's rectangle to `use` once the window and the caller's buffer are good.
template <class Out, class Use>
BOOL with_rect(HWND hwnd, Out* out, Use use) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  Window* win = window_or_fail(w, hwnd);
  if (!win) return FALSE;
  if (!out) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  use(win->rect);
  return TRUE;
}

}  // namespace

bool show_window(World& w, const Thread& caller, Window& win, int command) {
  bool was_visible = (win.style & WS_VISIBLE) != 0;
  switch (command) {
    case SW_HIDE: hide(w, win); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      win.style |= WS_VISIBLE | WS_MINIMIZE;
      foreground_leaving(w, win.handle);
      break;
    case SW_SHOWNOACTIVATE: win.style = (win.style | WS_VISIBLE) & ~WS_MINIMIZE; break;
    case SW_SHOWNA: win.style |= WS_VISIBLE; break;
    case SW_SHOW:
      win.style |= WS_VISIBLE;
      activate(w, caller, win);
      break;
    default:  // SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_RESTORE, SW_SHOWDEFAULT
      win.style = (win.style | WS_VISIBLE) & ~WS_MINIMIZE;
      activate(w, caller, win);
      break;
  }
  return was_visible;
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
  if (sim::enter("ShowWindow", fmt::format("{}, {}", sim::arg(hWnd), nCmdShow))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return FALSE;
  if (nCmdShow < SW_HIDE || nCmdShow > SW_FORCEMINIMIZE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return sim::show_window(w, sim::self(w), *win, nCmdShow) ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  if (sim::enter("SetWindowPos", fmt::format("{}, {}, {}, {}, {}, {}, {:#x}", sim::arg(hWnd), sim::arg(hWndInsertAfter),
                                             X, Y, cx, cy, uFlags)))
    return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return FALSE;
  if (!(uFlags & SWP_NOZORDER) && !sim::special_insert_after(hWndInsertAfter) &&
      !sim::window_or_fail(w, hWndInsertAfter))
    return FALSE;
  RECT& r = win->rect;
  if (!(uFlags & SWP_NOMOVE)) r = RECT{X, Y, X + (r.right - r.left), Y + (r.bottom - r.top)};
  if (!(uFlags & SWP_NOSIZE)) r = RECT{r.left, r.top, r.left + std::max(cx, 0), r.top + std::max(cy, 0)};
  if (!(uFlags & SWP_NOZORDER)) sim::z_place(w, *win, hWndInsertAfter);
  if (uFlags & SWP_SHOWWINDOW) win->style |= WS_VISIBLE;
  if (uFlags & SWP_HIDEWINDOW) sim::hide(w, *win);
  if (!(uFlags & SWP_NOACTIVATE) && (win->style & WS_VISIBLE)) sim::activate(w, sim::self(w), *win);
  return TRUE;
}

BOOL BringWindowToTop(HWND hWnd) {
  if (sim::enter("BringWindowToTop", sim::arg(hWnd))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return FALSE;
  sim::z_front(w, *win);
  sim::activate(w, sim::self(w), *win);
  return TRUE;
}

BOOL GetWindowRect(HWND hWnd, RECT* lpRect) {
  if (sim::enter("GetWindowRect", sim::arg(hWnd))) return FALSE;
  return sim::with_rect(hWnd, lpRect, [&](const RECT& r) { *lpRect = r; });
}

BOOL ClientToScreen(HWND hWnd, POINT* lpPoint) {
  if (sim::enter("ClientToScreen", sim::arg(hWnd))) return FALSE;
  return sim::with_rect(hWnd, lpPoint, [&](const RECT& r) {
    lpPoint->x += r.left;
    lpPoint->y += r.top;
  });
}

}  // namespace quorbin::os
