#include "os/sim/timers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

bool timer_passes(const Timer& t, const Filter& filter) { return passes(filter, t.hwnd, WM_TIMER); }

Timer* earliest(Thread& me, const Filter& filter) {
  Timer* best = nullptr;
  for (Timer& t : me.timers)
    if (timer_passes(t, filter) && (!best || t.due < best->due)) best = &t;
  return best;
}

util::SteadyTime due_after(UINT interval_ms) {
  return util::clock().now_steady() + std::chrono::milliseconds(interval_ms);
}

}  // namespace

bool take_timer(Thread& me, const Filter& filter, bool remove, MSG& out) {
  Timer* t = earliest(me, filter);
  if (!t || t->due > util::clock().now_steady()) return false;
  out = MSG{t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc), 0, {}, 0};
  if (remove) t->due = due_after(t->interval_ms);
  return true;
}

std::optional<util::SteadyTime> next_timer_due(Thread& me, const Filter& filter) {
  Timer* t = earliest(me, filter);
  if (!t) return std::nullopt;
  return t->due;
}

TIMERPROC timer_proc(const Thread& me, HWND hwnd, UINT_PTR id, LPARAM proc) {
  for (const Timer& t : me.timers)
    if (t.hwnd == hwnd && t.id == id && reinterpret_cast<LPARAM>(t.proc) == proc) return t.proc;
  return nullptr;
}

void drop_window_timers(Thread& t, HWND hwnd) {
  std::erase_if(t.timers, [&](const Timer& timer) { return timer.hwnd == hwnd; });
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  if (sim::enter("SetTimer", fmt::format("{}, {}, {}", sim::arg(hWnd), nIDEvent, uElapse))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  if (hWnd) {
    sim::Window* win = sim::window(w, hWnd);
    if (!win || win->thread != me.id) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
  }
  UINT interval = std::clamp(uElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  auto existing = std::find_if(me.timers.begin(), me.timers.end(), [&](const sim::Timer& t) {
    return t.hwnd == hWnd && t.id == nIDEvent && (hWnd || nIDEvent != 0);
  });
  if (existing != me.timers.end()) {
    existing->interval_ms = interval;
    existing->proc = lpTimerFunc;
    existing->due = sim::due_after(interval);
  } else {
    // A thread timer gets an id of the system's choosing; a window keeps the one it asked for.
    UINT_PTR id = hWnd ? nIDEvent : w.next_thread_timer--;
    existing = me.timers.insert(me.timers.end(), sim::Timer{hWnd, id, interval, lpTimerFunc, sim::due_after(interval)});
  }
  // A window's timer answers a nonzero value even for id 0.
  return hWnd ? std::max<UINT_PTR>(existing->id, 1) : existing->id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  if (sim::enter("KillTimer", fmt::format("{}, {}", sim::arg(hWnd), uIDEvent))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  if (hWnd && !sim::window_or_fail(w, hWnd)) return FALSE;
  auto removed = std::erase_if(me.timers, [&](const sim::Timer& t) { return t.hwnd == hWnd && t.id == uIDEvent; });
  if (removed == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

}  // namespace quorbin::os
