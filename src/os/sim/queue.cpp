#include "os/sim/queue.hpp"

#include <algorithm>
#include <chrono>

#include "os/sim/keyboard.hpp"
#include "os/sim/timers.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

// Windows' limit of posted messages per queue.
constexpr std::size_t kQueueLimit = 10000;
// A thread that waits for a timer looks at the clock this often, so that a manual or
// fast-forward clock moved by another thread is noticed.
constexpr auto kClockPoll = std::chrono::milliseconds(2);

MSG make_msg(World& w, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return MSG{hwnd, message, wparam, lparam, tick_count(), w.cursor, 0};
}

bool in_range(UINT message, UINT min, UINT max) {
  if (min == 0 && max == 0) return true;
  return min <= max ? message >= min && message <= max : message >= min || message <= max;
}

bool take_from(std::deque<QueuedMessage>& queue, Thread& me, const Filter& filter, bool remove, MSG& out) {
  auto it = std::find_if(queue.begin(), queue.end(),
                         [&](const QueuedMessage& q) { return passes(filter, q.msg.hwnd, q.msg.message); });
  if (it == queue.end()) return false;
  out = it->msg;
  if (remove) {
    me.taken_seq = it->seq;
    queue.erase(it);
  }
  return true;
}

// Runs one message sent to this thread and hands its result to the sender.
bool run_incoming(Lock& lock, World& w, Thread& me) {
  if (me.sent.empty()) return false;
  auto sent = me.sent.front();
  me.sent.pop_front();
  lock.unlock();
  LRESULT result = call_window_proc(sent->hwnd, sent->message, sent->wparam, sent->lparam);
  lock.lock();
  sent->result = result;
  sent->done = true;
  if (Thread* sender = thread(w, sent->sender)) sender->wake.notify_all();
  return true;
}

// Runs one WinEvent callback queued for this thread.
bool run_event(Lock& lock, Thread& me) {
  if (me.events.empty()) return false;
  WinEventCall call = me.events.front();
  me.events.pop_front();
  lock.unlock();
  call.proc(call.hook, call.event, call.hwnd, OBJID_WINDOW, CHILDID_SELF, call.thread, call.time);
  lock.lock();
  return true;
}

void mark_handled(World& w, Thread& me) {
  if (me.handled_seq == me.taken_seq) return;
  me.handled_seq = me.taken_seq;
  wake_awaiting(w);
}

}  // namespace

bool passes(const Filter& filter, HWND hwnd, UINT message) {
  if (!in_range(message, filter.min, filter.max)) return false;
  if (filter.hwnd == nullptr) return true;
  if (filter.hwnd == kThreadMessagesOnly) return hwnd == nullptr;
  return hwnd == filter.hwnd;
}

std::uint64_t post(World& w, Thread& target, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (target.posted.size() >= kQueueLimit) return 0;
  std::uint64_t seq = w.next_seq++;
  target.posted.push_back(QueuedMessage{make_msg(w, hwnd, message, wparam, lparam), seq});
  target.wake.notify_all();
  return seq;
}

std::uint64_t post_input(World& w, Thread& target, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  std::uint64_t seq = w.next_seq++;
  target.input.push_back(QueuedMessage{make_msg(w, hwnd, message, wparam, lparam), seq});
  target.wake.notify_all();
  return seq;
}

void notify(World& w, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Thread* target = thread_of(w, hwnd);
  if (!target) return;
  target->sent.push_back(std::make_shared<SentMessage>(SentMessage{hwnd, message, wparam, lparam}));
  target->wake.notify_all();
}

LRESULT call_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WNDPROC proc = nullptr;
  {
    World& w = world();
    std::lock_guard lock(w.mutex);
    if (Window* win = window(w, hwnd)) proc = win->proc;
  }
  return proc ? proc(hwnd, message, wparam, lparam) : 0;
}

LRESULT send_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  World& w = world();
  Lock lock(w.mutex);
  Thread& me = self(w);
  Window* win = window_or_fail(w, hwnd);
  if (!win) return 0;
  if (win->thread == me.id) {
    lock.unlock();
    return call_window_proc(hwnd, message, wparam, lparam);
  }
  Thread* target = thread(w, win->thread);
  if (!target) return 0;
  auto sent = std::make_shared<SentMessage>(SentMessage{hwnd, message, wparam, lparam, me.id});
  target->sent.push_back(sent);
  target->wake.notify_all();
  await(lock, w, me, [&] { return sent->done; });
  return sent->result;
}

LRESULT dispatch_message(const MSG& msg) {
  World& w = world();
  Lock lock(w.mutex);
  Thread& me = self(w);
  if (msg.message == WM_TIMER && msg.lParam) {
    // A timer with a procedure runs it instead of the window procedure, if that timer is
    // still there: a stale or forged lParam is never called.
    TIMERPROC proc = timer_proc(me, msg.hwnd, msg.wParam, msg.lParam);
    lock.unlock();
    if (proc) proc(msg.hwnd, WM_TIMER, msg.wParam, tick_count());
    return 0;
  }
  if (!msg.hwnd) return 0;
  Window* win = window(w, msg.hwnd);
  if (!win || win->thread != me.id) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  lock.unlock();
  return call_window_proc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void await(Lock& lock, World& w, Thread& me, const std::function<bool()>& done) {
  auto entry = w.awaiting.insert(&me);
  while (!done()) {
    if (run_incoming(lock, w, me)) continue;
    me.wake.wait(lock);
  }
  w.awaiting.erase(entry);
}

bool next_message(MSG& out, const Filter& filter, bool remove, bool wait) {
  World& w = world();
  Lock lock(w.mutex);
  Thread& me = self(w);
  mark_handled(w, me);
  me.takes_messages = true;
  for (;;) {
    if (run_incoming(lock, w, me) || run_event(lock, me)) continue;
    if (take_from(me.posted, me, filter, remove, out)) return true;
    if (me.quit) {
      out = make_msg(w, nullptr, WM_QUIT, static_cast<WPARAM>(*me.quit), 0);
      if (remove) me.quit.reset();
      return true;
    }
    if (take_from(me.input, me, filter, remove, out)) {
      if (remove) track_key(me, out);
      return true;
    }
    if (take_timer(me, filter, remove, out)) {
      out.time = tick_count();
      out.pt = w.cursor;
      return true;
    }
    if (!wait) return false;
    me.waiting_for_message = true;
    wake_awaiting(w);
    if (auto due = next_timer_due(me, filter)) {
      auto left = *due - util::clock().now_steady();
      if (left > util::Nanos::zero()) me.wake.wait_for(lock, std::min<util::Nanos>(left, kClockPoll));
    } else {
      me.wake.wait(lock);
    }
    me.waiting_for_message = false;
  }
}

void end_thread_queue(World& w, Thread& t) {
  for (auto& sent : t.sent) {
    sent->done = true;
    if (Thread* sender = thread(w, sent->sender)) sender->wake.notify_all();
  }
  t.sent.clear();
  t.events.clear();
  t.timers.clear();
  t.handled_seq = t.taken_seq;
  wake_awaiting(w);
}

}  // namespace quorbin::os::sim
