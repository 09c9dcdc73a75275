#include <gtest/gtest.h>

#include <thread>

#include "util/clock.hpp"
#include "util/crash.hpp"

namespace quorbin::util {
namespace {

using namespace std::chrono_literals;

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

TEST(Clock, ManualSleepUntilMovesBothReadingsToTheDeadlineAndNeverBack) {
  ManualClock manual;
  auto start = manual.now_utc();
  EXPECT_TRUE(manual.sleep_until(SteadyTime{} + 90s));
  EXPECT_EQ(manual.now_steady(), SteadyTime{} + 90s);
  EXPECT_EQ(manual.now_utc() - start, 90s);

  EXPECT_TRUE(manual.sleep_until(SteadyTime{} + 10s));  // already passed: returns at once
  EXPECT_EQ(manual.now_steady(), SteadyTime{} + 90s);
  EXPECT_EQ(manual.now_utc() - start, 90s);
}

TEST(Clock, ManualSleepUntilWithAStopAlreadyRequestedEndsWithoutMovingTheClock) {
  ManualClock manual;
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(manual.sleep_until(SteadyTime{} + 1h, stop.get_token()));
  EXPECT_EQ(manual.now_steady(), SteadyTime{});
}

TEST(Clock, SystemSleepUntilAPassedDeadlineOrAfterAStopReturnsAtOnce) {
  auto& real = clock();
  EXPECT_TRUE(real.sleep_until(real.now_steady() - 1s));
  std::stop_source stop;
  stop.request_stop();
  auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(real.sleep_until(real.now_steady() + 1h, stop.get_token()));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 10min);
}

TEST(Clock, FastForwardRunsTheReadingsFactorTimesFasterThanRealTime) {
  FastForwardClock fast(1000);
  auto utc_start = fast.now_utc();
  auto real_start = std::chrono::steady_clock::now();

  fast.sleep_for(20s);

  auto real_elapsed = std::chrono::steady_clock::now() - real_start;
  EXPECT_GE(fast.now_steady() - SteadyTime{}, 20s);
  EXPECT_GE(fast.now_utc() - utc_start, 20s);
  EXPECT_GE(real_elapsed, 20ms);  // it really waited, for the scaled-down time
  EXPECT_LT(real_elapsed, 20s);   // and not for the full time
  EXPECT_EQ(fast.now_utc().time_since_epoch().count() % 100, 0);
}

TEST(Clock, FastForwardStartsAtTheGivenUtcAndAtSteadyZero) {
  FastForwardClock fast(1, kTestEpoch + 5s);
  EXPECT_GE(fast.now_utc(), kTestEpoch + 5s);
  EXPECT_LT(fast.now_utc(), kTestEpoch + 5s + 1h);
  EXPECT_LT(fast.now_steady() - SteadyTime{}, 1h);
}

TEST(Clock, FastForwardSleepReachesItsDeadlineOnTheScaledReading) {
  FastForwardClock fast(7);
  for (auto deadline : {SteadyTime{} + 1ms, SteadyTime{} + 13ms, SteadyTime{} + 101ms}) {
    EXPECT_TRUE(fast.sleep_until(deadline));
    EXPECT_GE(fast.now_steady(), deadline);
  }
}

TEST(Clock, FastForwardSleepIsEndedEarlyByAStopFromAnotherThread) {
  FastForwardClock fast(1000);
  std::stop_source stop;
  bool reached = true;
  std::thread sleeper([&] { reached = fast.sleep_until(SteadyTime{} + std::chrono::hours(24 * 365), stop.get_token()); });
  stop.request_stop();
  sleeper.join();
  EXPECT_FALSE(reached);
  EXPECT_LT(fast.now_steady() - SteadyTime{}, std::chrono::hours(24 * 365));
}

TEST(Clock, FastForwardSleepsOfSeveralThreadsEndInTheOrderOfTheirDeadlines) {
  FastForwardClock fast(100);
  ScopedClock use(fast);
  std::mutex mutex;
  std::vector<int> woke;
  auto sleeper = [&](int seconds) {
    return std::thread([&, seconds] {
      clock().sleep_until(SteadyTime{} + std::chrono::seconds(seconds));
      std::lock_guard lock(mutex);
      woke.push_back(seconds);
      EXPECT_GE(clock().now_steady(), SteadyTime{} + std::chrono::seconds(seconds));
    });
  };
  // 40 s of scaled time apart is 400 ms of real time: far more than any scheduling delay.
  auto late = sleeper(60);
  auto early = sleeper(20);
  early.join();
  late.join();
  EXPECT_EQ(woke, (std::vector<int>{20, 60}));
}

TEST(Clock, FastForwardRefusesAFactorOfZero) { EXPECT_THROW(FastForwardClock(0), Crash); }

}  // namespace
}  // namespace quorbin::util
