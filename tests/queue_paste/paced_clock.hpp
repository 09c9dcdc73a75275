#pragma once
// A manual clock whose sleeps also take a sliver of real time (a fiftieth of their length), so a
// thread that retries after a sleep gives the other threads of the flow a chance to move first.
// Everything else stays manual: time reaches a timer only when the test advances it.
#include <chrono>
#include <stop_token>
#include <thread>

#include "util/clock.hpp"

namespace quorbin::test {

class PacedClock final : public util::Clock {
 public:
  util::UtcTime now_utc() override { return inner_.now_utc(); }
  util::SteadyTime now_steady() override { return inner_.now_steady(); }
  void sleep_for(util::Nanos duration) override {
    if (duration <= util::Nanos::zero()) return;
    std::this_thread::sleep_for(duration / 50);
    inner_.advance(duration);
  }
  bool sleep_until(util::SteadyTime deadline, std::stop_token stop) override {
    if (stop.stop_requested()) return false;
    sleep_for(deadline - now_steady());
    return true;
  }
  void advance(util::Nanos duration) { inner_.advance(duration); }

 private:
  util::ManualClock inner_;
};

}  // namespace quorbin::test
