#include "util/clock.hpp"

#include <atomic>
#include <condition_variable>
#include <thread>

#include "util/crash.hpp"

namespace quorbin::util {
namespace {

using RealTime = std::chrono::steady_clock::time_point;

// The real wait behind every clock that waits at all: a plain sleep when nobody can stop it,
// otherwise a condition wait that the stop request wakes.
bool wait_real_until(RealTime deadline, const std::stop_token& stop) {
  if (!stop.stop_possible()) {
    std::this_thread::sleep_until(deadline);
    return true;
  }
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  woken.wait_until(lock, stop, deadline, [] { return false; });
  return !stop.stop_requested();
}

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
  bool sleep_until(SteadyTime deadline, std::stop_token stop) override { return wait_real_until(deadline, stop); }
};

// Threads that run until the process ends (the clipboard monitor's) still read the clock while
// static objects are being destroyed, so the default clock is one that is never destroyed.
Clock& system_clock() {
  static auto* clock = new SystemClock;
  return *clock;
}

// Null while no replacement is installed: a constant initialiser, so the clock also works from
// other files' static initialisers.
std::atomic<Clock*> current{nullptr};

}  // namespace

Clock& clock() {
  Clock* installed = current.load(std::memory_order_acquire);
  return installed ? *installed : system_clock();
}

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

bool ManualClock::sleep_until(SteadyTime deadline, std::stop_token stop) {
  if (stop.stop_requested()) return false;
  std::lock_guard lock(mutex_);
  if (steady_ < deadline) {
    utc_ += deadline - steady_;
    steady_ = deadline;
  }
  return true;
}

void ManualClock::advance(Nanos duration) {
  std::lock_guard lock(mutex_);
  utc_ += duration;
  steady_ += duration;
}

void ManualClock::set_utc(UtcTime t) {
  std::lock_guard lock(mutex_);
  utc_ = t;
}

FastForwardClock::FastForwardClock(unsigned factor, UtcTime start)
    : factor_(factor), start_utc_(start), real_start_(std::chrono::steady_clock::now()) {
  if (factor == 0) crash("a fast-forward clock needs a factor of at least 1");
}

Nanos FastForwardClock::elapsed() const { return (std::chrono::steady_clock::now() - real_start_) * factor_; }

UtcTime FastForwardClock::now_utc() { return start_utc_ + elapsed() / 100 * 100; }

SteadyTime FastForwardClock::now_steady() { return SteadyTime{} + elapsed(); }

void FastForwardClock::sleep_for(Nanos duration) { sleep_until(now_steady() + duration); }

bool FastForwardClock::sleep_until(SteadyTime deadline, std::stop_token stop) {
  // Rounding the real deadline up means that on waking the scaled reading has reached `deadline`.
  auto scaled = deadline.time_since_epoch();
  auto real = (scaled + Nanos{factor_ - 1}) / factor_;
  return wait_real_until(real_start_ + real, stop);
}

}  // namespace quorbin::util
