#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "host/runtime/channel.hpp"
#include "host/runtime/runtime.hpp"
#include "util/crash.hpp"

namespace quorbin::host::runtime {
namespace {

using namespace std::chrono_literals;

TEST(Channel, ASendBlocksAtCapacityUntilTheReceiverTakesAnItem) {
  auto [sender, receiver] = channel<int>(2);
  std::promise<void> two_sent;
  std::promise<void> third_sent;
  std::thread producer([&, sender = std::move(sender)]() mutable {
    EXPECT_TRUE(sender.send(1));
    EXPECT_TRUE(sender.send(2));
    two_sent.set_value();
    EXPECT_TRUE(sender.send(3));
    third_sent.set_value();
  });
  two_sent.get_future().wait();
  auto third = third_sent.get_future();
  EXPECT_EQ(third.wait_for(0s), std::future_status::timeout);  // two items wait: the third is held back

  EXPECT_EQ(receiver.receive(), 1);
  third.wait();  // the taken item made room
  EXPECT_EQ(receiver.receive(), 2);
  EXPECT_EQ(receiver.receive(), 3);
  producer.join();
  EXPECT_EQ(receiver.receive(), std::nullopt);  // the only sender ended with its thread
}

TEST(Channel, AnOsThreadFeedsATaskInOrderAndNeverRunsMoreThanTheCapacityAhead) {
  constexpr int kCapacity = 64;
  constexpr int kItems = 1000;
  auto [sender, receiver] = channel<int>(kCapacity);
  std::atomic<int> sent{0};
  std::thread monitor([&, sender = std::move(sender)]() mutable {
    for (int i = 0; i < kItems; ++i) {
      ASSERT_TRUE(sender.send(i));
      ++sent;
    }
  });
  Runtime runtime;
  std::promise<std::vector<int>> received;
  runtime.spawn([&, receiver = std::move(receiver)]() mutable {
    std::vector<int> items;
    while (auto item = receiver.receive()) {
      items.push_back(*item);
      // A send returns only once its item is queued, so the sender is at most a full queue ahead.
      EXPECT_LE(sent.load(), int(items.size()) + kCapacity);
    }
    received.set_value(items);
  });
  auto items = received.get_future().get();
  monitor.join();
  ASSERT_EQ(items.size(), std::size_t(kItems));
  for (int i = 0; i < kItems; ++i) EXPECT_EQ(items[i], i);
}

TEST(Channel, AClosedReceiverRefusesSendsButHandsOutWhatWasQueued) {
  auto [sender, receiver] = channel<std::string>(4);
  ASSERT_TRUE(sender.send("a"));
  ASSERT_TRUE(sender.send("b"));
  receiver.close();
  auto refused = sender.send("c");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "channel closed");
  EXPECT_EQ(receiver.receive(), "a");
  EXPECT_EQ(receiver.receive(), "b");
  EXPECT_EQ(receiver.receive(), std::nullopt);  // ends although the sender is still there
}

TEST(Channel, SendsFailOnceTheReceiverIsGoneAlsoWhenBlockedAtCapacity) {
  auto channel_ends = channel<int>(1);
  auto sender = std::move(channel_ends.first);
  std::optional<Receiver<int>> receiver(std::move(channel_ends.second));
  std::promise<void> first_sent;
  std::promise<Result<>> second;
  std::thread producer([&] {
    EXPECT_TRUE(sender.send(1));
    first_sent.set_value();
    second.set_value(sender.send(2));  // the queue is full: blocks until the receiver goes
  });
  first_sent.get_future().wait();
  receiver.reset();
  auto blocked = second.get_future().get();
  producer.join();
  EXPECT_FALSE(blocked);
  EXPECT_FALSE(sender.send(3));
}

TEST(Channel, TheReceiverEndsAfterTheLastItemOnceEverySenderIsGone) {
  auto [sender, receiver] = channel<int>(8);
  std::optional<Sender<int>> first(std::move(sender));
  std::optional<Sender<int>> second(*first);
  ASSERT_TRUE(first->send(1));
  first.reset();
  ASSERT_TRUE(second->send(2));  // one sender remains: the channel is still open
  EXPECT_EQ(receiver.receive(), 1);
  EXPECT_EQ(receiver.receive(), 2);
  second.reset();
  EXPECT_EQ(receiver.receive(), std::nullopt);
  EXPECT_EQ(receiver.receive(), std::nullopt);
}

TEST(Channel, ACapacityOfZeroIsACrash) { EXPECT_THROW(channel<int>(0), Crash); }

}  // namespace
}  // namespace quorbin::host::runtime
