#include "host/main_queue.hpp"

#include "host/loop_messages.hpp"
#include "os/win32/message.hpp"

namespace quorbin::host {

void MainQueue::open(os::HWND wake_window) {
  bool pending = false;
  {
    std::lock_guard lock(mutex_);
    wake_window_ = wake_window;
    pending = !tasks_.empty();
  }
  if (pending) os::PostMessageW(wake_window, kWakeMessage, 0, 0);
}

Result<> MainQueue::push(Task task) {
  os::HWND wake = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return fail("the application has stopped");
    tasks_.push_back(std::move(task));
    wake = wake_window_;
  }
  if (wake) os::PostMessageW(wake, kWakeMessage, 0, 0);
  return {};
}

void MainQueue::drain() {
  std::size_t queued = 0;
  {
    std::lock_guard lock(mutex_);
    queued = tasks_.size();
  }
  for (; queued > 0; --queued) {
    Task next;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty()) return;
      next = std::move(tasks_.front());
      tasks_.pop_front();
    }
    next(true);
  }
}

void MainQueue::close() {
  std::deque<Task> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(tasks_);
  }
  for (auto& task : dropped) task(false);
}

}  // namespace quorbin::host
