#include <gtest/gtest.h>

#include "util/clock.hpp"

namespace quorbin::util {
namespace {

TEST(Clock, ManualClockReplacesTheProcessClockAndSleepAdvancesIt) {
  ManualClock manual;
  auto start = manual.now_utc();
  {
    ScopedClock use(manual);
    clock().sleep_for(std::chrono::seconds(30));
    EXPECT_EQ(clock().now_utc() - start, std::chrono::seconds(30));
    EXPECT_EQ(clock().now_steady().time_since_epoch(), std::chrono::seconds(30));
  }
  EXPECT_NE(&clock(), &manual);
}

TEST(Clock, SystemTimeHasTheWindowsGrainOf100Nanoseconds) {
  auto now = clock().now_utc();
  EXPECT_EQ(now.time_since_epoch().count() % 100, 0);
}

}  // namespace
}  // namespace quorbin::util
