#pragma once
// The program's task runtime: our own small one, on the clock seam.
//
// Tasks are plain callables that run on worker threads and may block: they sleep through
// runtime::sleep (the clock seam), wait on channels and join blocking jobs as straight-line code.
// Re-posting continuations from timers would turn the program's few short flows ("wait 80 ms,
// focus, wait 40 ms, press Ctrl+V") into callback chains for no gain; instead the worker pool
// grows whenever no worker is idle, so a sleeping task holds its own thread and never a worker
// that another task needs. The program runs a handful of tasks at once, so that costs a handful
// of threads.
//
// Blocking jobs (store inserts, name look-ups) run on a second pool of the same kind and hand
// their result back through a JoinHandle.
//
// A crash or any exception escaping a task or a job ends that task or job only; it is logged
// (target "quorbin_lib::host::runtime") and the runtime goes on. Destroying the runtime stops
// it: the waits inside tasks end by unwinding the tasks (see cancel.hpp), blocking jobs run to
// their end, and every thread is joined.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "host/runtime/guard.hpp"
#include "host/runtime/worker_pool.hpp"
#include "util/crash.hpp"
#include "util/error.hpp"

namespace quorbin::host::runtime {

// The result of a blocking job: its value, or an error when it crashed or threw, or when the
// runtime was already stopping and never ran it.
template <class T>
class JoinHandle {
 public:
  explicit JoinHandle(std::future<Result<T>> result) : result_(std::move(result)) {}

  // Waits for the job to end. Once only.
  Result<T> join() {
    if (!result_.valid()) crash("a blocking job was joined twice");
    return result_.get();
  }

 private:
  std::future<Result<T>> result_;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs `task` on a worker, detached. Once the runtime is stopping the task is dropped.
  void spawn(std::move_only_function<void()> task);

  // Runs `job` on the blocking pool; its result comes back through the handle.
  template <class F>
  auto spawn_blocking(F job) -> JoinHandle<std::invoke_result_t<F&>> {
    using T = std::invoke_result_t<F&>;
    auto promise = std::make_shared<std::promise<Result<T>>>();
    JoinHandle<T> handle(promise->get_future());
    bool accepted = blocking_.submit(
        [promise, job = std::move(job)]() mutable { promise->set_value(run_for_result<T>(job)); });
    if (!accepted) promise->set_value(fail("the runtime is stopping"));
    return handle;
  }

 private:
  template <class T, class F>
  static Result<T> run_for_result(F& job) {
    if constexpr (std::is_void_v<T>) {
      return run_guarded("blocking job", [&job] { job(); });
    } else {
      std::optional<T> value;
      auto ran = run_guarded("blocking job", [&] { value.emplace(job()); });
      if (!ran) return std::unexpected(ran.error());
      return std::move(*value);
    }
  }

  std::stop_source stop_;
  WorkerPool tasks_;
  WorkerPool blocking_;
};

}  // namespace quorbin::host::runtime
