#include <gtest/gtest.h>

#include <thread>

#include "os/sim/journal.hpp"
#include "os/sim/security_control.hpp"
#include "os/win32.hpp"

namespace quorbin::os::sim {
namespace {

TEST(SimSecurity, ImpersonationBelongsToTheCallingThread) {
  ASSERT_TRUE(ImpersonateAnonymousToken(GetCurrentThread()));
  EXPECT_TRUE(thread_is_anonymous());
  bool other_thread = true;
  std::thread([&] { other_thread = thread_is_anonymous(); }).join();
  EXPECT_FALSE(other_thread);
  ASSERT_TRUE(RevertToSelf());
  EXPECT_FALSE(thread_is_anonymous());
}

TEST(SimSecurity, AThreadLeftAnonymousStaysCountedAfterItEnds) {
  EXPECT_EQ(threads_left_anonymous(), 0u);
  std::thread([] {
    ASSERT_TRUE(ImpersonateAnonymousToken(GetCurrentThread()));
    ASSERT_TRUE(ImpersonateAnonymousToken(GetCurrentThread()));  // still one thread
  }).join();
  EXPECT_EQ(threads_left_anonymous(), 1u);
  std::thread([] {
    ASSERT_TRUE(ImpersonateAnonymousToken(GetCurrentThread()));
    ASSERT_TRUE(RevertToSelf());
    ASSERT_TRUE(RevertToSelf());
  }).join();
  EXPECT_EQ(threads_left_anonymous(), 1u);
  EXPECT_FALSE(thread_is_anonymous());
}

TEST(SimSecurity, OnlyThePseudoHandleNamesAThread) {
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(ImpersonateAnonymousToken(reinterpret_cast<HANDLE>(0x1234)));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(thread_is_anonymous());
}

TEST(SimSecurity, AFailedImpersonationLeavesTheTokenAlone) {
  clear_journal();
  inject_failure("ImpersonateAnonymousToken", ERROR_ACCESS_DENIED);
  EXPECT_FALSE(ImpersonateAnonymousToken(GetCurrentThread()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(thread_is_anonymous());
  auto calls = journal();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].call, "GetCurrentThread");
  EXPECT_EQ(calls[1].call, "ImpersonateAnonymousToken");
}

}  // namespace
}  // namespace quorbin::os::sim
