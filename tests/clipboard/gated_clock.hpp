#pragma once
// A manual clock with a gate: while the gate is closed, a sleep of at least `gated_from` waits
// until the test lets it through, so a test can act at an exact point of another thread's flow
// (while a clipboard change settles). Shorter sleeps, and every sleep while the gate is open,
// advance the clock at once as ManualClock's do.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "util/clock.hpp"

namespace quorbin::test {

class GatedClock final : public util::Clock {
 public:
  explicit GatedClock(util::Nanos gated_from) : gated_from_(gated_from) {}

  util::UtcTime now_utc() override { return inner_.now_utc(); }
  util::SteadyTime now_steady() override { return inner_.now_steady(); }
  void sleep_for(util::Nanos duration) override { sleep_until(now_steady() + duration, {}); }
  // A stop request ends a wait at the gate, without moving the clock.
  bool sleep_until(util::SteadyTime deadline, std::stop_token stop) override {
    util::Nanos duration = deadline - now_steady();
    {
      std::unique_lock lock(mutex_);
      if (closed_ && duration >= gated_from_) {
        ++waiting_;
        changed_.notify_all();
        bool passed = changed_.wait(lock, stop, [this] { return passes_ > 0; });
        --waiting_;
        if (!passed) return false;
        --passes_;
      }
    }
    if (duration > util::Nanos::zero()) inner_.advance(duration);
    return true;
  }

  void advance(util::Nanos duration) { inner_.advance(duration); }
  void close_gate() {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  // True once `count` sleepers wait at the gate together (within ten seconds of real time).
  bool wait_for_sleeper(int count = 1) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this, count] { return waiting_ >= count; });
  }
  bool waiting() {
    std::lock_guard lock(mutex_);
    return waiting_ > 0;
  }
  void let_one_through() {
    std::lock_guard lock(mutex_);
    ++passes_;
    changed_.notify_all();
  }

 private:
  const util::Nanos gated_from_;
  util::ManualClock inner_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  bool closed_ = false;
  int waiting_ = 0;
  int passes_ = 0;
};

}  // namespace quorbin::test
