#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "clipboard/gated_clock.hpp"
#include "host/runtime/channel.hpp"
#include "host/runtime/runtime.hpp"
#include "host/runtime/sleep.hpp"
#include "util/clock.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::host::runtime {
namespace {

using namespace std::chrono_literals;
using util::SteadyTime;

// Signals when the task holding it has been destroyed, which the runtime does only after the
// task has ended and its failure, if any, has been logged.
class EndSignal {
 public:
  explicit EndSignal(std::promise<void>& ended) : ended_(&ended) {}
  EndSignal(EndSignal&& other) noexcept : ended_(std::exchange(other.ended_, nullptr)) {}
  ~EndSignal() {
    if (ended_) ended_->set_value();
  }

 private:
  std::promise<void>* ended_;
};

TEST(Runtime, SpawnRunsTheTaskOnAWorkerThread) {
  Runtime runtime;
  std::promise<std::thread::id> ran;
  runtime.spawn([&] { ran.set_value(std::this_thread::get_id()); });
  EXPECT_NE(ran.get_future().get(), std::this_thread::get_id());
}

TEST(Runtime, ATaskSleepsOnTheClockSeam) {
  util::ManualClock manual;
  util::ScopedClock use(manual);
  Runtime runtime;
  std::promise<SteadyTime> woke;
  runtime.spawn([&] {
    sleep(5min);
    woke.set_value(util::clock().now_steady());
  });
  EXPECT_EQ(woke.get_future().get(), SteadyTime{} + 5min);
}

TEST(Runtime, SleepingTasksDoNotWaitForEachOther) {
  test::GatedClock gate(1s);
  gate.close_gate();
  util::ScopedClock use(gate);
  Runtime runtime;
  // Had the second task waited for the first one's worker, only one of them would ever sleep.
  runtime.spawn([] { sleep(30s); });
  runtime.spawn([] { sleep(15s); });
  EXPECT_TRUE(gate.wait_for_sleeper(2));
}

TEST(Runtime, TasksThatBlockDoNotHoldUpATaskSpawnedAfterThem) {
  Runtime runtime;
  constexpr int kBlocked = 12;  // more than the runtime keeps idle workers for
  std::latch blocked(kBlocked);
  for (int i = 0; i < kBlocked; ++i) runtime.spawn([&] {
      blocked.count_down();
      sleep(24h);  // real time: ended by the runtime's stop at the end of the test
    });
  blocked.wait();
  std::promise<void> ran;
  runtime.spawn([&] { ran.set_value(); });
  EXPECT_EQ(ran.get_future().wait_for(60s), std::future_status::ready);
}

TEST(Runtime, StoppingTheRuntimeEndsTheWaitsOfItsTasksWithoutRunningTheirRest) {
  auto [sender, receiver] = channel<int>(1);
  std::atomic<int> rest_ran{0};
  std::latch waiting(2);
  log::Capture capture;
  {
    Runtime runtime;
    runtime.spawn([&] {
      waiting.count_down();
      sleep(24h);
      ++rest_ran;
    });
    runtime.spawn([&, receiver = std::move(receiver)]() mutable {
      waiting.count_down();
      (void)receiver.receive();
      ++rest_ran;
    });
    waiting.wait();
  }  // joins every worker: this would hang if the two waits were not ended
  EXPECT_EQ(rest_ran, 0);
  EXPECT_TRUE(capture.has(log::Level::Debug, "task cancelled: the runtime is stopping"));
  EXPECT_FALSE(sender.send(1));  // the receiver went with its task
}

struct FailingWork {
  const char* name;
  std::function<void()> body;
  const char* ending;  // the text after "task " or "blocking job "
};

void PrintTo(const FailingWork& work, std::ostream* out) { *out << work.name; }

class RuntimeFailure : public ::testing::TestWithParam<FailingWork> {};

TEST_P(RuntimeFailure, AFailingTaskEndsAloneIsRecordedAndTheRuntimeGoesOn) {
  log::Capture capture;
  Runtime runtime;
  std::promise<void> ended;
  runtime.spawn([signal = EndSignal(ended), body = GetParam().body] { body(); });
  ended.get_future().wait();
  EXPECT_TRUE(capture.has(log::Level::Error, fmt::format("task {}", GetParam().ending)));

  std::promise<void> next;
  runtime.spawn([&] { next.set_value(); });
  next.get_future().wait();
}

TEST_P(RuntimeFailure, AFailingBlockingJobAnswersItsJoinWithTheError) {
  log::Capture capture;
  Runtime runtime;
  auto result = runtime.spawn_blocking([body = GetParam().body] {
    body();
    return 1;
  }).join();
  ASSERT_FALSE(result);
  auto text = fmt::format("blocking job {}", GetParam().ending);
  EXPECT_EQ(result.error().message, text);
  EXPECT_TRUE(capture.has(log::Level::Error, text));
  EXPECT_EQ(runtime.spawn_blocking([] { return 2; }).join(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RuntimeFailure,
    ::testing::Values(FailingWork{"Crash", [] { crash("boom"); }, "ended by a crash: boom"},
                    FailingWork{"Exception", [] { throw std::runtime_error("bad"); }, "ended by an exception: bad"},
                    FailingWork{"Unknown", [] { throw 42; }, "ended by an exception of unknown type"}),
    [](const auto& info) { return info.param.name; });

TEST(Runtime, SpawnBlockingRunsOffTheTaskAndJoinsWithTheJobsResult) {
  Runtime runtime;
  std::promise<Result<std::thread::id>> joined;
  std::promise<std::thread::id> task_thread;
  runtime.spawn([&] {
    task_thread.set_value(std::this_thread::get_id());
    joined.set_value(runtime.spawn_blocking([] { return std::this_thread::get_id(); }).join());
  });
  auto job_thread = joined.get_future().get();
  ASSERT_TRUE(job_thread);
  EXPECT_NE(*job_thread, task_thread.get_future().get());

  bool ran = false;
  EXPECT_TRUE(runtime.spawn_blocking([&] { ran = true; }).join());
  EXPECT_TRUE(ran);
}

TEST(Runtime, JoiningABlockingJobTwiceIsACrash) {
  Runtime runtime;
  auto handle = runtime.spawn_blocking([] { return 1; });
  EXPECT_EQ(handle.join(), 1);
  EXPECT_THROW((void)handle.join(), Crash);
}

struct IntervalCase {
  const char* name;
  std::vector<util::Nanos> work_after_tick;  // clock time spent between ticks
  std::vector<util::Nanos> ticks;            // when each tick returned, from the interval's creation
};

void PrintTo(const IntervalCase& schedule, std::ostream* out) { *out << schedule.name; }

class IntervalSchedule : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalSchedule, TicksAtOnceAndThenOnTheSchedule) {
  util::ManualClock manual;
  util::ScopedClock use(manual);
  manual.advance(7s);  // the schedule counts from the interval's creation, not from zero
  auto created = manual.now_steady();
  Interval interval(1h);
  std::vector<util::Nanos> ticks;
  for (auto work : GetParam().work_after_tick) {
    interval.tick();
    ticks.push_back(manual.now_steady() - created);
    manual.advance(work);
  }
  EXPECT_EQ(ticks, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalSchedule,
    ::testing::Values(IntervalCase{"Idle", {0s, 0s, 0s, 0s}, {0s, 1h, 2h, 3h}},
                    IntervalCase{"ShortWork", {30min, 10min, 59min, 0s}, {0s, 1h, 2h, 3h}},
                    IntervalCase{"LateByMoreThanAPeriod", {150min, 0s, 0s}, {0s, 150min, 3h}},
                    IntervalCase{"LateByExactlyAPeriod", {2h, 0s, 0s}, {0s, 2h, 3h}}),
    [](const auto& info) { return info.param.name; });

TEST(Runtime, AnIntervalInATaskTicksAtOnceAndThenEveryPeriod) {
  util::ManualClock manual;
  util::ScopedClock use(manual);
  Runtime runtime;
  std::promise<std::vector<SteadyTime>> ticks;
  runtime.spawn([&] {
    Interval every_hour(1h);
    std::vector<SteadyTime> seen;
    for (int i = 0; i < 3; ++i) {
      every_hour.tick();
      seen.push_back(util::clock().now_steady());
    }
    ticks.set_value(seen);
  });
  EXPECT_EQ(ticks.get_future().get(), (std::vector<SteadyTime>{SteadyTime{}, SteadyTime{} + 1h, SteadyTime{} + 2h}));
}

TEST(Runtime, AnIntervalWithoutAPeriodIsACrash) { EXPECT_THROW(Interval(0s), Crash); }

}  // namespace
}  // namespace quorbin::host::runtime
