#pragma once
// Timers: WM_TIMER is made when a thread asks for a message and a timer is due, never queued.
#include <optional>

#include "os/sim/queue.hpp"

namespace quorbin::os::sim {

// The earliest due timer that passes the filter becomes `out`; removing it starts its next
// interval from now.
bool take_timer(Thread& me, const Filter& filter, bool remove, MSG& out);
std::optional<util::SteadyTime> next_timer_due(Thread& me, const Filter& filter);
// The timer procedure for a WM_TIMER being dispatched, when that timer still exists.
TIMERPROC timer_proc(const Thread& me, HWND hwnd, UINT_PTR id, LPARAM proc);
void drop_window_timers(Thread& t, HWND hwnd);

}  // namespace quorbin::os::sim
