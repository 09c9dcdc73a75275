#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "commands/command_fixture.hpp"

namespace quorbin::commands {
namespace {

class Settings : public testing::CommandFixture {
 protected:
  std::string file(const std::string& name) {
    std::ifstream in(data_dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

struct ClampCase {
  const char* setter;
  const char* getter;
  const char* key;
  const char* file;
  std::uint64_t given;
  std::uint64_t stored;
};

TEST_F(Settings, SettersClampStoreAndWriteTheirFiles) {
  for (auto c : {ClampCase{"set_history_retention_days", "get_history_retention_days", "days", "history_retention.txt", 0, 0},
                 {"set_history_retention_days", "get_history_retention_days", "days", "history_retention.txt", 365, 365},
                 {"set_history_retention_days", "get_history_retention_days", "days", "history_retention.txt", 4294967295, 365},
                 {"set_trash_retention_days", "get_trash_retention_days", "days", "trash_retention.txt", 366, 365},
                 {"set_trash_retention_days", "get_trash_retention_days", "days", "trash_retention.txt", 3, 3},
                 {"set_max_content_size_mb", "get_max_content_size_mb", "mb", "max_content_size.txt", 0, 0},
                 {"set_max_content_size_mb", "get_max_content_size_mb", "mb", "max_content_size.txt", 101, 100},
                 {"set_paste_mode", "get_paste_mode", "mode", "paste_mode.txt", 1, 1},
                 {"set_paste_mode", "get_paste_mode", "mode", "paste_mode.txt", 2, 0},
                 {"set_paste_mode", "get_paste_mode", "mode", "paste_mode.txt", 7, 0},
                 {"set_paste_mode", "get_paste_mode", "mode", "paste_mode.txt", 255, 0}}) {
    auto set = call(c.setter, fmt::format(R"({{"{}": {}}})", c.key, c.given));
    ASSERT_TRUE(set.ok) << c.setter << " " << set.value.dump();
    EXPECT_EQ(set.value, nullptr);
    EXPECT_EQ(call(c.getter).value, c.stored) << c.setter << " " << c.given;
    EXPECT_EQ(file(c.file), std::to_string(c.stored)) << c.setter << " " << c.given;
  }
  EXPECT_EQ(state_.trash_retention_days->load(), 3u);
}

TEST_F(Settings, RetentionSettersAnnounceEveryTimeTheOthersNever) {
  EXPECT_TRUE(call("set_history_retention_days", R"({"days": 10})").ok);
  EXPECT_TRUE(call("set_history_retention_days", R"({"days": 10})").ok);
  EXPECT_TRUE(call("set_trash_retention_days", R"({"days": 10})").ok);
  EXPECT_TRUE(call("set_max_content_size_mb", R"({"mb": 10})").ok);
  EXPECT_TRUE(call("set_paste_mode", R"({"mode": 1})").ok);
  EXPECT_EQ(events_named("retention-changed"), 3u);
  EXPECT_EQ(page_->events().size(), 3u);
}

TEST_F(Settings, MonitoringFollowsThePausedFlag) {
  EXPECT_EQ(call("get_monitoring_enabled").value, true);
  EXPECT_TRUE(call("set_monitoring_enabled", R"({"enabled": false})").ok);
  EXPECT_TRUE(state_.monitor->paused->load());
  EXPECT_EQ(call("get_monitoring_enabled").value, false);
  EXPECT_EQ(file("monitoring_enabled.txt"), "0");
  EXPECT_TRUE(call("set_monitoring_enabled", R"({"enabled": true})").ok);
  EXPECT_EQ(file("monitoring_enabled.txt"), "1");
  // A paste queue pauses the monitor whatever the setting says.
  state_.monitor->paused->store(true);
  EXPECT_EQ(call("get_monitoring_enabled").value, false);
}

TEST_F(Settings, TheTwoSwitchesStartOffAndOnAndChange) {
  EXPECT_EQ(call("get_sound_enabled").value, false);
  EXPECT_EQ(call("get_link_previews_enabled").value, true);
  EXPECT_TRUE(call("set_sound_enabled", R"({"enabled": true})").ok);
  EXPECT_TRUE(call("set_link_previews_enabled", R"({"enabled": false})").ok);
  EXPECT_EQ(call("get_sound_enabled").value, true);
  EXPECT_EQ(call("get_link_previews_enabled").value, false);
}

TEST_F(Settings, AnUnwritableDataFolderStillTakesTheNewValue) {
  std::filesystem::remove_all(data_dir_ / "history_retention.txt");
  std::filesystem::create_directories(data_dir_ / "history_retention.txt" / "blocked");
  EXPECT_TRUE(call("set_history_retention_days", R"({"days": 12})").ok);
  EXPECT_EQ(call("get_history_retention_days").value, 12);
  EXPECT_EQ(events_named("retention-changed"), 1u);
}

}  // namespace
}  // namespace quorbin::commands
