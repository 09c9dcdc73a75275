#include <gtest/gtest.h>

#include "clipboard/monitor_fixture.hpp"

namespace quorbin::clipboard {
namespace {

using log::Level;
using test::MonitorTest;

TEST_F(MonitorTest, APasteQueuesPauseSkipsChangesBesideTheUsersSetting) {
  start_monitor();
  monitor_->queue_paused->store(true);
  EXPECT_FALSE(monitoring_enabled(*monitor_));
  copy_text("during the queue");
  ASSERT_TRUE(logged(Level::Debug, "clipboard monitor: paused, skipping"));
  monitor_->queue_paused->store(false);
  EXPECT_TRUE(monitoring_enabled(*monitor_));
  copy_text("after the queue");
  EXPECT_EQ(next_text(), "after the queue");
}

}  // namespace
}  // namespace quorbin::clipboard
