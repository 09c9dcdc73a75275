#pragma once
// Timers of the runtime, all on the clock seam. Inside a task, a sleep ends early when the
// runtime stops, by throwing Cancelled (cancel.hpp); elsewhere it simply sleeps.
#include "util/clock.hpp"

namespace quorbin::host::runtime {

void sleep(util::Nanos duration);
void sleep_until(util::SteadyTime deadline);

// Ticks every `period` from its creation: the first tick() returns at once, the k-th at
// creation + (k-1) * period. A tick taken more than a period late is not made up for: the late
// tick returns at once and the next one comes at the schedule's next point after it.
class Interval {
 public:
  explicit Interval(util::Nanos period);

  void tick();

 private:
  const util::Nanos period_;
  util::SteadyTime next_;
};

}  // namespace quorbin::host::runtime
