#pragma once
// The one seam for time: every "now", sleep and deadline of the program goes through clock(),
// so tests can replace it with a ManualClock and never wait for real seconds.
#include <chrono>
#include <mutex>

namespace quorbin::util {

using UtcTime = std::chrono::sys_time<std::chrono::nanoseconds>;
using SteadyTime = std::chrono::steady_clock::time_point;
using Nanos = std::chrono::nanoseconds;

class Clock {
 public:
  virtual ~Clock() = default;
  // Wall-clock time in UTC, at the resolution of the Windows system clock (100 ns).
  virtual UtcTime now_utc() = 0;
  // Monotonic time for timeouts and suppression windows.
  virtual SteadyTime now_steady() = 0;
  virtual void sleep_for(Nanos duration) = 0;
};

// The process-wide clock: the real one unless a test installed another.
Clock& clock();

// Installs `replacement` for the lifetime of the guard (tests only).
class ScopedClock {
 public:
  explicit ScopedClock(Clock& replacement);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

// A clock that moves only when told. sleep_for advances it by the slept amount at once, which is
// exactly right for code under test that runs on one thread.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(UtcTime start = UtcTime{std::chrono::seconds{1'767'225'600}});  // 2026-01-01
  UtcTime now_utc() override;
  SteadyTime now_steady() override;
  void sleep_for(Nanos duration) override;

  void advance(Nanos duration);
  void set_utc(UtcTime t);

 private:
  std::mutex mutex_;
  UtcTime utc_;
  SteadyTime steady_{};
};

}  // namespace quorbin::util
