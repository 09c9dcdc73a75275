// Creation, destruction and the default window procedure.
#include "os/sim/windows.hpp"

#include <fmt/format.h>

#include "os/sim/classes.hpp"
#include "os/sim/clipboard_state.hpp"
#include "os/sim/focus.hpp"
#include "os/sim/gdi_internal.hpp"
#include "os/sim/hotkeys.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/mouse.hpp"
#include "os/sim/move_loop.hpp"
#include "os/sim/queue.hpp"
#include "os/sim/text.hpp"
#include "os/sim/timers.hpp"
#include "os/sim/zorder.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

// CW_USEDEFAULT: a cascade position and three quarters of the primary monitor's work area.
RECT initial_rect(World& w, int x, int y, int width, int height) {
  RECT work = w.monitors.empty() ? RECT{0, 0, 1920, 1040} : w.monitors.front().work;
  if (x == CW_USEDEFAULT) {
    x = work.left + 26;
    y = work.top + 26;
  }
  if (width == CW_USEDEFAULT) {
    width = (work.right - work.left) * 3 / 4;
    height = (work.bottom - work.top) * 3 / 4;
  }
  return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

// The icons a window was given with WM_SETICON (ICON_BIG or ICON_SMALL); WM_GETICON also answers
// ICON_SMALL2 with the small one.
LRESULT icon_message(HWND hwnd, UINT message, WPARAM which, LPARAM icon) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  Window* win = window(w, hwnd);
  if (!win || which > (message == WM_SETICON ? ICON_BIG : ICON_SMALL2)) return 0;
  HICON& slot = which == ICON_BIG ? win->icon_big : win->icon_small;
  HICON previous = slot;
  if (message == WM_SETICON) slot = reinterpret_cast<HICON>(icon);
  return reinterpret_cast<LRESULT>(previous);
}

}  // namespace

BOOL destroy_window(HWND hwnd) {
  World& w = world();
  Lock lock(w.mutex);
  Window* win = window_or_fail(w, hwnd);
  if (!win) return FALSE;
  if (win->thread != self(w).id) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (win->destroying) return TRUE;
  win->destroying = true;
  bool render_all = clipboard_owner_has_delayed(w, hwnd);
  lock.unlock();
  // The owner of delayed formats renders them before it goes.
  if (render_all) call_window_proc(hwnd, WM_RENDERALLFORMATS, 0, 0);
  lock.lock();
  release_clipboard_owner(w, hwnd);
  if (Window* still = window(w, hwnd)) {
    still->style &= ~WS_VISIBLE;
    foreground_leaving(w, hwnd);
  }
  lock.unlock();
  call_window_proc(hwnd, WM_DESTROY, 0, 0);
  call_window_proc(hwnd, WM_NCDESTROY, 0, 0);
  lock.lock();
  forget_window(w, hwnd);
  return TRUE;
}

void forget_window(World& w, HWND hwnd) {
  Window* win = window(w, hwnd);
  if (!win) return;
  clipboard_window_gone(w, hwnd);
  drop_window_hotkeys(w, hwnd);
  if (Thread* t = thread(w, win->thread)) drop_window_timers(*t, hwnd);
  foreground_leaving(w, hwnd);
  forget_focus(w, hwnd);
  forget_capture(w, hwnd);
  z_erase(w, hwnd);
  if (win->region) delete_region(win->region);
  w.windows.erase(hwnd);
}

LRESULT default_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: destroy_window(hwnd); return 0;
    case WM_GETICON:
    case WM_SETICON: return icon_message(hwnd, message, wparam, lparam);
    // A press on the caption starts a move.
    case WM_NCLBUTTONDOWN:
      if (wparam == HTCAPTION) send_message(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lparam);
      return 0;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_MOVE) run_move_loop(hwnd, lparam_to_point(lparam));
      return 0;
    default: return 0;
  }
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

HWND CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y,
                     int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
  if (sim::enter("CreateWindowExW",
                 fmt::format("{:#x}, {}, {}, {:#x}, {}, {}, {}, {}, {}", dwExStyle, sim::class_arg(lpClassName),
                             sim::quoted(lpWindowName), dwStyle, X, Y, nWidth, nHeight, sim::arg(hWndParent))))
    return nullptr;
  auto& w = sim::world();
  sim::Lock lock(w.mutex);
  auto& me = sim::self(w);
  const sim::WindowClass* cls = sim::find_class(w, lpClassName, hInstance, me.pid);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  bool message_only = hWndParent == HWND_MESSAGE;
  if (hWndParent && !message_only && !sim::window_or_fail(w, hWndParent)) return nullptr;
  auto win = std::make_unique<sim::Window>();
  HWND handle = reinterpret_cast<HWND>(w.next_hwnd);
  w.next_hwnd += 4;
  win->handle = handle;
  win->thread = me.id;
  win->class_atom = cls->atom;
  win->proc = cls->proc;
  win->title = sim::wide(lpWindowName);
  // Created hidden; WS_VISIBLE shows it once WM_CREATE has been answered.
  win->style = dwStyle & ~WS_VISIBLE;
  win->ex_style = dwExStyle;
  win->rect = sim::initial_rect(w, X, Y, nWidth, nHeight);
  win->parent = message_only ? nullptr : hWndParent;
  win->message_only = message_only;
  win->instance = hInstance;
  win->id = reinterpret_cast<LONG_PTR>(hMenu);
  win->extra.assign(static_cast<std::size_t>(cls->window_extra), 0);
  sim::z_insert(w, *win);
  w.windows.emplace(handle, std::move(win));
  lock.unlock();

  CREATESTRUCTW create{
      lpParam,      hInstance,   hMenu,    hWndParent, nHeight, nWidth, Y, X, static_cast<LONG>(dwStyle),
      lpWindowName, lpClassName, dwExStyle};
  auto create_param = reinterpret_cast<LPARAM>(&create);
  if (!sim::call_window_proc(handle, WM_NCCREATE, 0, create_param)) {
    lock.lock();
    sim::forget_window(w, handle);
    return nullptr;
  }
  if (sim::call_window_proc(handle, WM_CREATE, 0, create_param) == -1) {
    sim::destroy_window(handle);
    return nullptr;
  }
  if (dwStyle & WS_VISIBLE) {
    lock.lock();
    if (sim::Window* created = sim::window(w, handle)) sim::show_window(w, me, *created, SW_SHOW);
  }
  return handle;
}

BOOL DestroyWindow(HWND hWnd) {
  if (sim::enter("DestroyWindow", sim::arg(hWnd))) return FALSE;
  return sim::destroy_window(hWnd);
}

LRESULT DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (sim::enter("DefWindowProcW", fmt::format("{}, {:#x}, {:#x}, {:#x}", sim::arg(hWnd), Msg, wParam, lParam)))
    return 0;
  return sim::default_window_proc(hWnd, Msg, wParam, lParam);
}

BOOL IsWindow(HWND hWnd) {
  if (sim::enter("IsWindow", sim::arg(hWnd))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return sim::window(w, hWnd) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd) {
  if (sim::enter("IsWindowVisible", sim::arg(hWnd))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window(w, hWnd);
  // Visibility needs every ancestor visible; a message-only window's parent never is.
  return win && (win->style & WS_VISIBLE) && !win->message_only ? TRUE : FALSE;
}

}  // namespace quorbin::os
