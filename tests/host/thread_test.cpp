#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <future>

#include "case_names.hpp"
#include "host/runtime/thread.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::host::runtime {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

std::size_t own_stack_size() {
  pthread_attr_t attributes;
  EXPECT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
  std::size_t size = 0;
  EXPECT_EQ(pthread_attr_getstacksize(&attributes, &size), 0);
  pthread_attr_destroy(&attributes);
  return size;
}

class ThreadStack : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ThreadStack, TheThreadRunsOnAStackOfTheRequestedSize) {
  std::size_t size = 0;
  auto thread = start_thread({.name = "context", .stack_size = GetParam()}, [&] { size = own_stack_size(); });
  ASSERT_TRUE(thread) << thread.error().message;
  thread->join();
  EXPECT_GE(size, GetParam());
  EXPECT_LT(size, GetParam() + kMiB);
}

// 8 MiB is the application context's stack; 12 MiB differs from the system's usual default, so
// it shows the size really comes from the thread's attributes.
INSTANTIATE_TEST_SUITE_P(Sizes, ThreadStack, ::testing::Values(8 * kMiB, 12 * kMiB),
    quorbin::test::named_by([](std::size_t size) { return std::to_string(size / kMiB) + "MiB"; }));

TEST(Thread, AStackSizeTheSystemRefusesIsAnErrorValue) {
  bool ran = false;
  auto thread = start_thread({.name = "context", .stack_size = 1}, [&] { ran = true; });
  ASSERT_FALSE(thread);
  EXPECT_EQ(thread.error().message, "thread context: stack size of 1 bytes refused: Invalid argument");
  EXPECT_FALSE(ran);
}

TEST(Thread, TheSystemSeesTheNameCutToItsLimit) {
  char name[32] = {};
  auto thread = start_thread({.name = "quorbin-clipboard-monitor", .stack_size = {}},
                             [&] { pthread_getname_np(pthread_self(), name, sizeof name); });
  ASSERT_TRUE(thread);
  thread->join();
  EXPECT_STREQ(name, "quorbin-clipboa");
}

TEST(Thread, ACrashEndsTheThreadOnlyAndIsLogged) {
  log::Capture capture;
  auto thread = start_thread({.name = "worker", .stack_size = {}}, [] { crash("boom"); });
  ASSERT_TRUE(thread);
  thread->join();
  EXPECT_TRUE(capture.has(log::Level::Error, "thread worker ended by a crash: boom"));
}

TEST(Thread, DestroyingTheHandleWaitsForTheThread) {
  std::atomic<bool> finished{false};
  std::promise<void> go;
  {
    auto thread = start_thread({.name = "waited", .stack_size = {}}, [&, started = go.get_future()]() mutable {
      started.wait();
      finished = true;
    });
    ASSERT_TRUE(thread);
    go.set_value();
  }
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace quorbin::host::runtime
