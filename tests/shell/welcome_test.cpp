#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "clipboard/gated_clock.hpp"
#include "os/sim/desktop.hpp"
#include "shell_fixture.hpp"
#include "welcome.hpp"
#include "window_commands.hpp"
#include "window_dock.hpp"

namespace quorbin {
namespace {

using namespace std::chrono_literals;

// A first run whose dock page connects late, as when the user opens the address some seconds
// after the start. The welcome's two pauses wait at the clock's gate, so the test sees each step.
class Welcome : public ::testing::Test {
 protected:
  Welcome() {
    clock_.close_gate();
    std::filesystem::create_directories(folder_);
    shell_.on_main([&] { welcome_when_dock_loads(shell_.app(), folder_); });
  }

  bool settle() {
    bool shown = false;
    shell_.on_main([&] { shown = settle_dock_at_load(shell_.app()); });
    return shown;
  }
  bool visible() { return desktop_.window_info(shell_.hwnd("main"))->visible; }
  // The welcome's show, once the first pause has been let through.
  bool shown() {
    return shell_.eventually([&] { return !shell_.dock_events().empty(); });
  }
  std::filesystem::path marker() const { return folder_ / WELCOME_MARKER; }
  std::string marker_text() const {
    std::ifstream in(marker(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  test::GatedClock clock_{1s};
  util::ScopedClock scoped_{clock_};
  shell_testing::DataSandbox sandbox_;
  std::filesystem::path folder_ = sandbox_.data_folder();
  os::sim::Desktop desktop_;
  shell_testing::ShellApp shell_;
};

TEST_F(Welcome, CountsFromTheDockPagesLoadAndWritesTheMarkerAfterIt) {
  clock_.advance(20s);
  ASSERT_TRUE(shell_.eventually([] { return true; }));
  EXPECT_FALSE(clock_.waiting()) << "nothing is shown before the dock's page is there";

  EXPECT_FALSE(settle());
  const auto loaded = clock_.now_steady();
  ASSERT_TRUE(clock_.wait_for_sleeper());
  EXPECT_TRUE(shell_.dock_events().empty());
  EXPECT_FALSE(visible());

  clock_.let_one_through();
  ASSERT_TRUE(shown());
  ASSERT_TRUE(clock_.wait_for_sleeper());
  EXPECT_EQ(clock_.now_steady() - loaded, 1500ms);
  EXPECT_EQ(shell_.dock_events(), std::vector<std::string>{"dock:show-trigger"});
  EXPECT_TRUE(visible());
  EXPECT_FALSE(std::filesystem::exists(marker()));

  clock_.let_one_through();
  // The marker's text, not its existence: the file exists from its opening, before its "1" is in.
  ASSERT_TRUE(shell_.eventually([&] { return marker_text() == "1"; }));
  EXPECT_EQ(clock_.now_steady() - loaded, 6500ms);
  EXPECT_FALSE(visible());
  EXPECT_EQ(shell_.dock_events(), std::vector<std::string>{"dock:show-trigger"}) << "the welcome's hide asks no page";
}

TEST_F(Welcome, ADockPageThatLoadsAgainStartsNoSecondWelcome) {
  settle();
  ASSERT_TRUE(clock_.wait_for_sleeper());
  clock_.let_one_through();
  ASSERT_TRUE(shown());
  ASSERT_TRUE(clock_.wait_for_sleeper());
  // The page reloads while the welcome shows the dock: the dock stays shown and its page shows it.
  EXPECT_TRUE(settle());
  EXPECT_TRUE(visible());
  clock_.let_one_through();
  ASSERT_TRUE(shell_.eventually([&] { return marker_text() == "1"; }));

  settle();
  ASSERT_TRUE(shell_.eventually([] { return true; }));
  EXPECT_FALSE(clock_.waiting());
  EXPECT_EQ(shell_.dock_events(), std::vector<std::string>{"dock:show-trigger"});
}

}  // namespace
}  // namespace quorbin
