#pragma once
// A clock whose time moves only when the test advances it, and whose sleeps wait for that, as
// they wait for real time: a thread that sleeps 5 ms wakes once the test has moved the clock
// 5 ms on. The test sees whether a thread sleeps into the future, so it can tell that every
// wake-up that was due by now has been taken.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stop_token>

#include "util/clock.hpp"

namespace quorbin::test {

class SteppedClock final : public util::Clock {
 public:
  util::UtcTime now_utc() override {
    std::lock_guard lock(mutex_);
    return util::kTestEpoch + since_start_;
  }
  util::SteadyTime now_steady() override {
    std::lock_guard lock(mutex_);
    return util::SteadyTime{} + since_start_;
  }
  void sleep_for(util::Nanos duration) override { sleep_until(now_steady() + duration, {}); }
  bool sleep_until(util::SteadyTime deadline, std::stop_token stop) override {
    std::unique_lock lock(mutex_);
    auto entry = deadlines_.insert(deadline);
    changed_.notify_all();
    bool reached = changed_.wait(lock, stop, [&] { return util::SteadyTime{} + since_start_ >= deadline; });
    deadlines_.erase(entry);
    changed_.notify_all();
    return reached;
  }

  void advance(util::Nanos duration) {
    std::lock_guard lock(mutex_);
    since_start_ += duration;
    changed_.notify_all();
  }
  // True once a thread sleeps until a time still to come (within ten seconds of real time).
  bool wait_for_sleeper() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return sleeps_into_future(); });
  }
  bool sleeping_into_future() {
    std::lock_guard lock(mutex_);
    return sleeps_into_future();
  }

 private:
  bool sleeps_into_future() const {
    return !deadlines_.empty() && *deadlines_.begin() > util::SteadyTime{} + since_start_;
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  util::Nanos since_start_{};
  std::multiset<util::SteadyTime> deadlines_;
};

}  // namespace quorbin::test
