#pragma once
// A pool of threads that grows on demand. A job never waits behind a running one: when no
// worker is idle a new one starts, so a job that blocks (a sleeping task, a name look-up) holds
// only its own thread. Up to `max_idle` finished workers stay for later jobs; the rest end.
// The program runs only a handful of jobs at once, so the pool stays small.
//
// Lock: `mutex_` guards every member below it; it is never held while a job runs or while a
// thread is joined.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/runtime/thread.hpp"

namespace quorbin::host::runtime {

class WorkerPool {
 public:
  using Job = std::move_only_function<void()>;

  // `name` names the threads. Jobs must not throw: the runtime wraps them in its boundary.
  WorkerPool(std::string name, std::size_t max_idle);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False once the pool is closed; the job is then dropped unrun.
  bool submit(Job job);
  // Refuses new jobs, lets the workers finish every job already taken, and joins them all.
  void close_and_join();

 private:
  void start_worker();
  void work(std::uint64_t id);
  std::vector<Thread> take_retired();

  const std::string name_;
  const std::size_t max_idle_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::map<std::uint64_t, Thread> workers_;
  std::vector<std::uint64_t> retired_;  // ended workers whose threads still need joining
  std::uint64_t next_id_ = 0;
  std::size_t waiting_ = 0;
  bool closed_ = false;
};

}  // namespace quorbin::host::runtime
