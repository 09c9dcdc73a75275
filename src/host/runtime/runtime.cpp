#include "host/runtime/runtime.hpp"

#include "host/runtime/cancel.hpp"
#include "util/log.hpp"

namespace quorbin::host::runtime {
namespace {

// Idle threads kept for later work; the program's bursts (a paste, a few link previews) are small.
constexpr std::size_t kIdleWorkers = 4;

}  // namespace

Runtime::Runtime() : tasks_("quorbin-task", kIdleWorkers), blocking_("quorbin-blocking", kIdleWorkers) {}

Runtime::~Runtime() {
  stop_.request_stop();
  // Tasks first: a task that waits for a blocking job needs the blocking pool until it ends.
  tasks_.close_and_join();
  blocking_.close_and_join();
}

void Runtime::spawn(std::move_only_function<void()> task) {
  bool accepted = tasks_.submit([token = stop_.get_token(), task = std::move(task)]() mutable {
    StopTokenScope scope(token);
    (void)run_guarded("task", std::move(task));
  });
  if (!accepted) log::debug(kRuntimeTarget, "task dropped: the runtime is stopping");
}

}  // namespace quorbin::host::runtime
