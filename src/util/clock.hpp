#pragma once
// The one seam for time: every "now", sleep and deadline of the program goes through clock(),
// so tests can replace it and never wait for real seconds.
//   ManualClock       moves only when told or when the one thread under test sleeps;
//   FastForwardClock  real time multiplied by a factor, for flows where several threads wait on
//                     each other (a 30 s wipe passes in 30 ms at a factor of 1000).
#include <chrono>
#include <mutex>
#include <stop_token>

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
  // Sleeps until now_steady() reaches `deadline`, or less when `stop` is requested first (from
  // any thread): answers true when the deadline was reached, false when the stop ended the wait.
  // A condition that must cut a sleep short is expressed as a stop request.
  virtual bool sleep_until(SteadyTime deadline, std::stop_token stop = {}) = 0;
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

inline constexpr UtcTime kTestEpoch{std::chrono::seconds{1'767'225'600}};  // 2026-01-01

// A clock that moves only when told. A sleep advances it by the slept amount at once, which is
// exactly right for code under test that runs on one thread; a stop already requested ends a
// sleep without moving the clock.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(UtcTime start = kTestEpoch);
  UtcTime now_utc() override;
  SteadyTime now_steady() override;
  void sleep_for(Nanos duration) override;
  bool sleep_until(SteadyTime deadline, std::stop_token stop = {}) override;

  void advance(Nanos duration);
  void set_utc(UtcTime t);

 private:
  std::mutex mutex_;
  UtcTime utc_;
  SteadyTime steady_{};
};

// Real time scaled by `factor`: both readings start at the clock's creation (UTC at `start`,
// steady at zero) and run `factor` times faster than real time. Sleeps really wait, for the
// scaled-down time, so threads still meet one another in their real order, and a stop request
// ends them early.
class FastForwardClock final : public Clock {
 public:
  explicit FastForwardClock(unsigned factor, UtcTime start = kTestEpoch);
  UtcTime now_utc() override;
  SteadyTime now_steady() override;
  void sleep_for(Nanos duration) override;
  bool sleep_until(SteadyTime deadline, std::stop_token stop = {}) override;

 private:
  Nanos elapsed() const;

  const unsigned factor_;
  const UtcTime start_utc_;
  const std::chrono::steady_clock::time_point real_start_;
};

}  // namespace quorbin::util
