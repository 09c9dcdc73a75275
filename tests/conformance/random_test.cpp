#include <gtest/gtest.h>

#include <array>

#include "os/win32/random.hpp"

namespace quorbin::os {
namespace {

TEST(ProcessPrng, FillsTheWholeBufferWithFreshBytes) {
  std::array<BYTE, 64> a{}, b{};
  ASSERT_EQ(ProcessPrng(a.data(), a.size()), TRUE);
  ASSERT_EQ(ProcessPrng(b.data(), b.size()), TRUE);
  EXPECT_NE(a, b);
  EXPECT_EQ(ProcessPrng(nullptr, 0), TRUE);
}

}  // namespace
}  // namespace quorbin::os
