#include <gtest/gtest.h>

#include "app_state.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "shell_fixture.hpp"
#include "util/log.hpp"
#include "window_commands.hpp"
#include "window_dock.hpp"

namespace quorbin {
namespace {

using shell_testing::count;
using shell_testing::ShellApp;

class Dock : public ::testing::Test {
 protected:
  Dock() { desktop_.set_monitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.5}}); }

  os::sim::WindowInfo dock() { return *desktop_.window_info(shell_.hwnd("main")); }

  os::sim::Desktop desktop_;
  ShellApp shell_;
};

TEST_F(Dock, OnAMonitorAtScaleOneAndAHalfItCoversTheWholeWidthAndTheTaskbar) {
  log::Capture logs;
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  auto info = dock();
  EXPECT_TRUE(info.visible);
  EXPECT_EQ(info.rect.left, 0);
  EXPECT_EQ(info.rect.right, 1920);
  EXPECT_EQ(info.rect.bottom, 1080);
  EXPECT_EQ(info.rect.bottom - info.rect.top, 510);
  EXPECT_TRUE(info.ex_style & os::WS_EX_TOPMOST);
  EXPECT_FALSE(info.ex_style & os::WS_EX_TRANSPARENT);
  EXPECT_TRUE(logs.has(log::Level::Info,
                       "dock: scale=1.50 | monitor=(0,0)..(1920,1080) | placing at (0,570) size 1920x510 (covers taskbar)"));
  EXPECT_EQ(shell_.dock_events(), std::vector<std::string>{"dock:show-trigger"});
}

TEST_F(Dock, TheFirstPlacementLeavesNoInvisibleStripThatCatchesClicks) {
  // The page settles its hidden starting state at load, before the first placement.
  shell_.on_main([&] { finalize_dock_hide(shell_.app()); });
  shell_.on_main([&] { position_dock(*shell_.app().get_window("main"), DockPlacement::Hidden); });
  auto info = dock();
  EXPECT_FALSE(info.visible);
  EXPECT_TRUE(info.ex_style & os::WS_EX_TRANSPARENT);
  EXPECT_EQ(info.rect.bottom - info.rect.top, 510);
  EXPECT_TRUE(shell_.dock_events().empty());
  // So the user's first toggle shows the dock instead of "hiding" what nobody could see.
  shell_.on_main([&] { toggle_dock_window(shell_.app()); });
  EXPECT_TRUE(dock().visible);
  EXPECT_FALSE(dock().ex_style & os::WS_EX_TRANSPARENT);
  EXPECT_EQ(shell_.dock_events(), std::vector<std::string>{"dock:show-trigger"});
}

TEST_F(Dock, SeveralHideRequestsSendOneUntilThePageFinishesTheHide) {
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  shell_.on_main([&] {
    hide_dock_window(shell_.app());
    hide_dock_window(shell_.app());
  });
  EXPECT_EQ(count(shell_.dock_events(), "dock:hide-request"), 1u);
  EXPECT_TRUE(DOCK_HIDE_PENDING.load());
  // Fading out, the dock already lets clicks through.
  EXPECT_TRUE(dock().ex_style & os::WS_EX_TRANSPARENT);
  EXPECT_TRUE(dock().visible);

  shell_.on_main([&] { finalize_dock_hide(shell_.app()); });
  EXPECT_FALSE(DOCK_HIDE_PENDING.load());
  EXPECT_FALSE(dock().visible);
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  shell_.on_main([&] { hide_dock_window(shell_.app()); });
  EXPECT_EQ(count(shell_.dock_events(), "dock:hide-request"), 2u);
}

TEST_F(Dock, AToggleWhileAHideIsPendingShowsAgainAndALateFinalizeStillHides) {
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  shell_.on_main([&] { hide_dock_window(shell_.app()); });
  shell_.on_main([&] { toggle_dock_window(shell_.app()); });
  EXPECT_EQ(shell_.dock_events(),
            (std::vector<std::string>{"dock:show-trigger", "dock:hide-request", "dock:show-trigger"}));
  EXPECT_FALSE(DOCK_HIDE_PENDING.load());
  EXPECT_FALSE(dock().ex_style & os::WS_EX_TRANSPARENT);
  shell_.on_main([&] { finalize_dock_hide(shell_.app()); });
  EXPECT_FALSE(dock().visible);
}

TEST_F(Dock, AFailedHideRequestHidesAtOnceAndLeavesTheDockClickThrough) {
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  log::Capture logs;
  shell_.app().fail_next_emit();
  shell_.on_main([&] { hide_dock_window(shell_.app()); });
  EXPECT_FALSE(dock().visible);
  EXPECT_TRUE(dock().ex_style & os::WS_EX_TRANSPARENT);
  EXPECT_FALSE(DOCK_HIDE_PENDING.load());
  ASSERT_EQ(logs.records().size(), 1u);
  EXPECT_TRUE(logs.records()[0].message.starts_with("emit dock:hide-request failed: "));
  EXPECT_TRUE(logs.records()[0].message.ends_with("; falling back to direct SW_HIDE"));
}

TEST_F(Dock, ShowingRemembersTheForeignWindowInFrontButNotTheProgramsOwn) {
  auto notepad = desktop_.add_application();
  desktop_.focus(notepad);
  AppState state;
  shell_.app().manage(state);
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  EXPECT_EQ(state.previous_foreground->value, notepad.hwnd);

  shell_.on_main([&] { os::ShowWindow(shell_.hwnd("settings"), os::SW_SHOW); });
  desktop_.focus(shell_.hwnd("settings"));
  shell_.on_main([&] { ensure_dock_visible(shell_.app()); });
  EXPECT_EQ(state.previous_foreground->value, notepad.hwnd);
}

TEST_F(Dock, ShowMainWindowShowsNativelyWithoutTellingThePage) {
  shell_.on_main([&] { EXPECT_TRUE(show_main_window(shell_.app())); });
  EXPECT_TRUE(dock().visible);
  EXPECT_TRUE(shell_.dock_events().empty());
}

}  // namespace
}  // namespace quorbin
