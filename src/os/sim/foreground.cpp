// The foreground window, focus, thread-input attachment, the caret and the cursor.
#include <fmt/format.h>

#include <algorithm>

#include "os/sim/focus.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/mouse.hpp"
#include "os/sim/queue.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/input.hpp"

namespace quorbin::os {

HWND GetForegroundWindow() {
  if (sim::enter("GetForegroundWindow")) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return w.foreground;
}

BOOL SetForegroundWindow(HWND hWnd) {
  if (sim::enter("SetForegroundWindow", sim::arg(hWnd))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return FALSE;
  if (w.foreground == hWnd) return TRUE;
  if (!sim::can_activate(*win) || !sim::may_take_foreground(w, sim::self(w))) return FALSE;
  sim::set_foreground(w, hWnd);
  return TRUE;
}

BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL fAttach) {
  if (sim::enter("AttachThreadInput", fmt::format("{}, {}, {}", idAttach, idAttachTo, fAttach))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::self(w);
  if (!sim::thread(w, idAttach) || !sim::thread(w, idAttachTo)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (idAttach == idAttachTo) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (fAttach) {
    w.attachments.insert({idAttach, idAttachTo});
    return TRUE;
  }
  auto it = w.attachments.find({idAttach, idAttachTo});
  if (it == w.attachments.end()) it = w.attachments.find({idAttachTo, idAttach});
  if (it == w.attachments.end()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  w.attachments.erase(it);
  return TRUE;
}

HWND SetFocus(HWND hWnd) {
  if (sim::enter("SetFocus", sim::arg(hWnd))) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  if (!hWnd) {
    HWND previous = me.focus;
    sim::move_focus(w, me, nullptr);
    return previous;
  }
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return nullptr;
  sim::Thread* owner = sim::thread(w, win->thread);
  if (!owner || (owner != &me && !sim::attached(w, me.id, owner->id))) return nullptr;
  HWND previous = owner->focus;
  // Focusing another window of the foreground thread brings that window to the foreground.
  if (w.foreground != hWnd && sim::thread_of(w, w.foreground) == owner && sim::can_activate(*win)) {
    sim::set_foreground(w, hWnd);
    return previous;
  }
  if (w.foreground != hWnd) owner->active = hWnd;
  sim::move_focus(w, *owner, hWnd);
  return previous;
}

HWND GetFocus() {
  if (sim::enter("GetFocus")) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  if (me.focus) return me.focus;
  for (auto& [id, t] : w.threads)
    if (t->alive && t->focus && sim::attached(w, me.id, id)) return t->focus;
  return nullptr;
}

BOOL GetGUIThreadInfo(DWORD idThread, GUITHREADINFO* pgui) {
  if (sim::enter("GetGUIThreadInfo", std::to_string(idThread))) return FALSE;
  if (!pgui) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  if (pgui->cbSize != sizeof(GUITHREADINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Thread* t = idThread ? sim::thread(w, idThread) : sim::thread_of(w, w.foreground);
  if (idThread && !t) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pgui = GUITHREADINFO{sizeof(GUITHREADINFO), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, RECT{}};
  if (!t) return TRUE;
  pgui->hwndActive = t->active;
  pgui->hwndFocus = t->focus;
  pgui->hwndCaret = t->caret_window;
  pgui->hwndCapture = sim::capture_of(w, *t);
  if (t->caret_window) {
    pgui->flags = GUI_CARETBLINKING;
    pgui->rcCaret = t->caret;
  }
  return TRUE;
}

BOOL GetCursorPos(POINT* lpPoint) {
  if (sim::enter("GetCursorPos")) return FALSE;
  if (!lpPoint) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  *lpPoint = w.cursor;
  return TRUE;
}

}  // namespace quorbin::os
