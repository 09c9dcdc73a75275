#include "os/sim/focus.hpp"

#include <algorithm>
#include <vector>

#include "os/sim/queue.hpp"
#include "os/sim/winevents.hpp"
#include "os/sim/zorder.hpp"

namespace quorbin::os::sim {
namespace {

HWND front_activatable(World& w, HWND except) {
  for (HWND h : w.z_order) {
    Window* win = window(w, h);
    if (h != except && win && (win->style & WS_VISIBLE) && !(win->style & WS_MINIMIZE) && can_activate(*win)) return h;
  }
  return nullptr;
}

}  // namespace

void move_focus(World& w, Thread& t, HWND to) {
  HWND from = t.focus;
  if (from == to) return;
  t.focus = to;
  if (from) notify(w, from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
  if (to) notify(w, to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}

bool attached(World& w, DWORD a, DWORD b) {
  std::vector<DWORD> reached{a};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const auto& [from, to] : w.attachments) {
      DWORD other = from == reached[i] ? to : to == reached[i] ? from : 0;
      if (other && std::find(reached.begin(), reached.end(), other) == reached.end()) reached.push_back(other);
    }
  }
  return std::find(reached.begin() + 1, reached.end(), b) != reached.end();
}

bool may_take_foreground(World& w, const Thread& caller) {
  Thread* owner = thread_of(w, w.foreground);
  if (!owner) return true;
  return owner->pid == caller.pid || attached(w, caller.id, owner->id) || w.last_input_pid == caller.pid;
}

bool can_activate(const Window& win) { return !win.message_only && !(win.ex_style & WS_EX_NOACTIVATE); }

void set_foreground(World& w, HWND hwnd) {
  HWND old = w.foreground;
  if (old == hwnd) return;
  w.foreground = hwnd;
  Thread* old_thread = thread_of(w, old);
  Thread* new_thread = thread_of(w, hwnd);
  if (old_thread) {
    notify(w, old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    if (old_thread != new_thread) {
      old_thread->active = nullptr;
      move_focus(w, *old_thread, nullptr);
    }
  }
  if (!new_thread) return;
  // Keys that went up while another thread was in front are up for this one too, as the
  // keyboard's state is handed to the thread that comes to the front.
  if (new_thread != old_thread) new_thread->keys = w.keys;
  new_thread->active = hwnd;
  notify(w, hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  move_focus(w, *new_thread, hwnd);
  if (Window* win = window(w, hwnd)) z_front(w, *win);
  raise_event(w, EVENT_SYSTEM_FOREGROUND, hwnd);
}

void activate(World& w, const Thread& caller, Window& win) {
  if (!can_activate(win) || !may_take_foreground(w, caller)) return;
  set_foreground(w, win.handle);
}

void foreground_leaving(World& w, HWND hwnd) {
  if (w.foreground == hwnd) set_foreground(w, front_activatable(w, hwnd));
}

void forget_focus(World& w, HWND hwnd) {
  for (auto& [id, t] : w.threads) {
    if (t->focus == hwnd) t->focus = nullptr;
    if (t->active == hwnd) t->active = nullptr;
    if (t->caret_window == hwnd) t->caret_window = nullptr;
  }
}

}  // namespace quorbin::os::sim
