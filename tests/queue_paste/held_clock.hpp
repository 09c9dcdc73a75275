#pragma once
// A manual clock whose sleeps the test can hold back. While the test holds them, a sleep waits
// until the test lets go (ten seconds of real time at most) before it advances the clock; at
// other times a sleep advances the clock at once. Time reaches a timer only when the test
// advances it.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "util/clock.hpp"

namespace quorbin::test {

class HeldClock final : public util::Clock {
 public:
  util::UtcTime now_utc() override { return inner_.now_utc(); }
  util::SteadyTime now_steady() override { return inner_.now_steady(); }
  void sleep_for(util::Nanos duration) override { sleep_until(now_steady() + duration, {}); }
  // A stop request ends a held sleep without moving the clock.
  bool sleep_until(util::SteadyTime deadline, std::stop_token stop) override {
    {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, stop, std::chrono::seconds(10), [this] { return !held_; });
    }
    return inner_.sleep_until(deadline, stop);
  }

  void advance(util::Nanos duration) { inner_.advance(duration); }
  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    released_.notify_all();
  }

 private:
  util::ManualClock inner_;
  std::mutex mutex_;
  std::condition_variable_any released_;
  bool held_ = false;
};

}  // namespace quorbin::test
