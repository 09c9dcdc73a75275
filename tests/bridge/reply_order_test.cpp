#include <gtest/gtest.h>

#include "host/bridge/reply_order.hpp"

namespace quorbin::host::bridge {
namespace {

TEST(ReplyOrder, HoldsALaterReplyUntilTheEarlierOnesAreOut) {
  ReplyOrder order;
  auto a = order.take_ticket();
  auto b = order.take_ticket();
  auto c = order.take_ticket();
  EXPECT_TRUE(order.answered(c, "c").empty());
  EXPECT_TRUE(order.answered(b, "b").empty());
  EXPECT_EQ(order.answered(a, "a"), (std::vector<std::string>{"a", "b", "c"}));
  auto d = order.take_ticket();
  EXPECT_EQ(order.answered(d, "d"), (std::vector<std::string>{"d"}));
}

}  // namespace
}  // namespace quorbin::host::bridge
