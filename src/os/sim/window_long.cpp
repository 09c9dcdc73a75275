// The per-window values of GetWindowLongPtrW and SetWindowLongPtrW.
#include <fmt/format.h>

#include <cstring>

#include "os/sim/focus.hpp"
#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

// The window's extra bytes at `index`, or NULL when they do not hold a whole value.
BYTE* extra_at(Window& win, int index) {
  if (index < 0 || static_cast<std::size_t>(index) + sizeof(LONG_PTR) > win.extra.size()) return nullptr;
  return win.extra.data() + index;
}

std::optional<LONG_PTR> read(Window& win, int index) {
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(win.style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(win.ex_style);
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(win.proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(win.instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(win.parent);
    case GWLP_ID: return win.id;
    case GWLP_USERDATA: return win.user_data;
    default: break;
  }
  BYTE* bytes = extra_at(win, index);
  if (!bytes) return std::nullopt;
  LONG_PTR value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

std::optional<LONG_PTR> read_or_fail(Window& win, int index) {
  auto value = read(win, index);
  if (!value) SetLastError(ERROR_INVALID_INDEX);
  return value;
}

void write(World& w, Window& win, int index, LONG_PTR value) {
  switch (index) {
    case GWL_STYLE:
      win.style = static_cast<DWORD>(value);
      if (!(win.style & WS_VISIBLE)) foreground_leaving(w, win.handle);
      return;
    case GWL_EXSTYLE:
      // Only SetWindowPos moves a window in or out of the topmost band.
      win.ex_style = (static_cast<DWORD>(value) & ~WS_EX_TOPMOST) | (win.ex_style & WS_EX_TOPMOST);
      return;
    case GWLP_WNDPROC: win.proc = reinterpret_cast<WNDPROC>(value); return;
    case GWLP_HINSTANCE: win.instance = reinterpret_cast<HINSTANCE>(value); return;
    case GWLP_HWNDPARENT: win.parent = reinterpret_cast<HWND>(value); return;
    case GWLP_ID: win.id = value; return;
    case GWLP_USERDATA: win.user_data = value; return;
    default: std::memcpy(extra_at(win, index), &value, sizeof value);
  }
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

LONG_PTR GetWindowLongPtrW(HWND hWnd, int nIndex) {
  if (sim::enter("GetWindowLongPtrW", fmt::format("{}, {}", sim::arg(hWnd), nIndex))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  auto value = win ? sim::read_or_fail(*win, nIndex) : std::nullopt;
  return value.value_or(0);
}

LONG_PTR SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  if (sim::enter("SetWindowLongPtrW", fmt::format("{}, {}, {:#x}", sim::arg(hWnd), nIndex, dwNewLong))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return 0;
  if (sim::pid_of(w, hWnd) != sim::self(w).pid) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  auto previous = sim::read_or_fail(*win, nIndex);
  if (!previous) return 0;
  sim::write(w, *win, nIndex, dwNewLong);
  return *previous;
}

}  // namespace quorbin::os
