#include "host/runtime/sleep.hpp"

#include "host/runtime/cancel.hpp"
#include "util/crash.hpp"

namespace quorbin::host::runtime {

void sleep(util::Nanos duration) { sleep_until(util::clock().now_steady() + duration); }

void sleep_until(util::SteadyTime deadline) {
  if (!util::clock().sleep_until(deadline, current_stop_token())) throw Cancelled{};
}

Interval::Interval(util::Nanos period) : period_(period), next_(util::clock().now_steady()) {
  if (period <= util::Nanos::zero()) crash("an interval needs a period above zero");
}

void Interval::tick() {
  sleep_until(next_);
  auto now = util::clock().now_steady();
  next_ += period_;
  if (next_ <= now) next_ += ((now - next_) / period_ + 1) * period_;
}

}  // namespace quorbin::host::runtime
