#include <gtest/gtest.h>

#include "foreground_watcher.hpp"
#include "os/sim/desktop.hpp"
#include "shell_fixture.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"
#include "window_quickpaste.hpp"

namespace quorbin {
namespace {

using shell_testing::count;

class Watcher : public ::testing::Test {
 protected:
  Watcher() : shell_([this](const host::App& app) -> Result<> {
    install_foreground_watcher(app);
    return {};
  }) {}

  os::sim::Desktop desktop_;
  log::Capture logs_;
  shell_testing::ShellApp shell_;
};

TEST_F(Watcher, AnotherApplicationInFrontAsksTheVisibleDockOnceToHide) {
  EXPECT_TRUE(logs_.has(log::Level::Info, "foreground watcher installed (auto-hide on external focus)"));
  auto first = desktop_.add_application();
  auto second = desktop_.add_application();
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  desktop_.focus(first);
  ASSERT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "dock:hide-request") == 1; }));
  desktop_.focus(second);
  shell_.on_main([] {});
  EXPECT_EQ(count(shell_.dock_events(), "dock:hide-request"), 1u);
}

TEST_F(Watcher, BothVisibleWindowsAreAskedAndHiddenOnesAreLeftAlone) {
  auto editor = desktop_.add_application();
  desktop_.focus(editor);
  ASSERT_TRUE(shell_.eventually([&] { return desktop_.foreground() == editor.hwnd; }));
  EXPECT_EQ(count(shell_.dock_events(), "dock:hide-request"), 0u);

  shell_.on_main([&] {
    ensure_dock_visible(shell_.app());
    ensure_quickpaste_visible(shell_.app());
  });
  desktop_.focus(desktop_.add_application());
  ASSERT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "quickpaste:hide-request") == 1; }));
  EXPECT_EQ(count(shell_.dock_events(), "dock:hide-request"), 1u);
}

TEST_F(Watcher, ASecondInstallationIsSkipped) {
  shell_.on_main([&] { install_foreground_watcher(shell_.app()); });
  EXPECT_TRUE(logs_.has(log::Level::Warn, "foreground watcher already installed; skipping"));
}

}  // namespace
}  // namespace quorbin
