#include <gtest/gtest.h>

#include "os/win32.hpp"
#include "conformance/wine.hpp"

namespace quorbin::os {
namespace {

TEST(ThreadToken, CurrentThreadIsThePseudoHandle) {
  EXPECT_EQ(GetCurrentThread(), reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-2)));
}

TEST(ThreadToken, AnonymousImpersonationAndRevertingSucceed) {
  QUORBIN_SKIP_UNDER_WINE("ImpersonateAnonymousToken fails");
  ASSERT_TRUE(ImpersonateAnonymousToken(GetCurrentThread()));
  EXPECT_TRUE(RevertToSelf());
  // Reverting without impersonating is no error.
  EXPECT_TRUE(RevertToSelf());
}

}  // namespace
}  // namespace quorbin::os
