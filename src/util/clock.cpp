#include "util/clock.hpp"

#include <atomic>
#include <thread>

namespace quorbin::util {
namespace {

class SystemClock final : public Clock {
 public:
  UtcTime now_utc() override {
    // Windows hands out time in 100 ns ticks; keeping the same grain keeps stored times alike.
    auto now = std::chrono::time_point_cast<Nanos>(std::chrono::system_clock::now());
    auto ticks = now.time_since_epoch().count() / 100 * 100;
    return UtcTime{Nanos{ticks}};
  }
  SteadyTime now_steady() override { return std::chrono::steady_clock::now(); }
  void sleep_for(Nanos duration) override { std::this_thread::sleep_for(duration); }
};

SystemClock system_clock;
std::atomic<Clock*> current{&system_clock};

}  // namespace

Clock& clock() { return *current.load(std::memory_order_acquire); }

ScopedClock::ScopedClock(Clock& replacement) : previous_(current.exchange(&replacement)) {}
ScopedClock::~ScopedClock() { current.store(previous_); }

ManualClock::ManualClock(UtcTime start) : utc_(start) {}

UtcTime ManualClock::now_utc() {
  std::lock_guard lock(mutex_);
  return utc_;
}

SteadyTime ManualClock::now_steady() {
  std::lock_guard lock(mutex_);
  return steady_;
}

void ManualClock::sleep_for(Nanos duration) { advance(duration); }

void ManualClock::advance(Nanos duration) {
  std::lock_guard lock(mutex_);
  utc_ += duration;
  steady_ += duration;
}

void ManualClock::set_utc(UtcTime t) {
  std::lock_guard lock(mutex_);
  utc_ = t;
}

}  // namespace quorbin::util
