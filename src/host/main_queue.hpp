#pragma once
// Work handed to the main thread from any thread: invokes, hand-overs and window operations
// asked from elsewhere. A push posts a wake-up message to the loop's hidden window; the wake-up
// carries no data, so two that coalesce lose nothing: one drain runs everything queued when it
// starts. A task pushed during a drain waits for its own wake-up, so messages sent to the loop
// meanwhile (a window's activation, say) are handled before it, in the order they happened.
//
// Lock: `mutex_` guards the queue and the state; tasks run with it released.
#include <deque>
#include <functional>
#include <mutex>

#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::host {

class MainQueue {
 public:
  // Called with true on the main thread, or with false when the loop ended before running it.
  using Task = std::move_only_function<void(bool run)>;

  // From now on pushes wake `wake_window` (on the main thread, at the loop's start).
  void open(os::HWND wake_window);
  // Fails once the loop has ended.
  Result<> push(Task task);
  // Runs the tasks queued when it starts, one at a time.
  void drain();
  // Refuses further tasks and tells the pending ones that they will not run.
  void close();

 private:
  std::mutex mutex_;
  std::deque<Task> tasks_;
  os::HWND wake_window_ = nullptr;
  bool closed_ = false;
};

}  // namespace quorbin::host
