#include "host/runtime/worker_pool.hpp"

#include <utility>

#include "util/crash.hpp"

namespace quorbin::host::runtime {

WorkerPool::WorkerPool(std::string name, std::size_t max_idle) : name_(std::move(name)), max_idle_(max_idle) {}

WorkerPool::~WorkerPool() { close_and_join(); }

bool WorkerPool::submit(Job job) {
  std::vector<Thread> retired;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    queue_.push_back(std::move(job));
    // Every queued job needs a waiting worker of its own, or it would wait for a running job.
    if (waiting_ >= queue_.size())
      wake_.notify_one();
    else
      start_worker();
    retired = take_retired();
  }
  return true;  // `retired` is joined here, outside the lock
}

void WorkerPool::close_and_join() {
  std::map<std::uint64_t, Thread> workers;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    workers = std::move(workers_);
    retired_.clear();
  }
  wake_.notify_all();
  // `workers` is joined as it goes out of scope.
}

void WorkerPool::start_worker() {
  auto id = next_id_++;
  auto thread = start_thread({.name = name_, .stack_size = {}}, [this, id] { work(id); });
  if (!thread) crash(fmt::format("{}: cannot start a worker: {}", name_, thread.error().message));
  workers_.emplace(id, std::move(*thread));
}

void WorkerPool::work(std::uint64_t id) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!queue_.empty()) {
      Job job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      job();
      job = nullptr;  // whatever the job holds is released outside the lock
      lock.lock();
      continue;
    }
    if (closed_) return;
    if (waiting_ >= max_idle_) {
      retired_.push_back(id);
      return;
    }
    ++waiting_;
    wake_.wait(lock, [this] { return !queue_.empty() || closed_; });
    --waiting_;
  }
}

std::vector<Thread> WorkerPool::take_retired() {
  std::vector<Thread> threads;
  for (auto id : retired_) {
    auto found = workers_.find(id);
    threads.push_back(std::move(found->second));
    workers_.erase(found);
  }
  retired_.clear();
  return threads;
}

}  // namespace quorbin::host::runtime
