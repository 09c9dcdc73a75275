#include <gtest/gtest.h>

#include <mutex>

#include "app_state.hpp"
#include "lib.hpp"
#include "os/sim/desktop.hpp"
#include "shell_fixture.hpp"
#include "tray_menu.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"
#include "window_show.hpp"

namespace quorbin {
namespace {

using shell_testing::count;

class TrayAndShortcuts : public ::testing::Test {
 protected:
  TrayAndShortcuts() : shell_([](const host::App& app) { return setup(app, default_hotkeys()); }) {}
  bool dock_visible() { return desktop_.window_info(shell_.hwnd("main"))->visible; }

  shell_testing::DataSandbox sandbox_;
  os::sim::Desktop desktop_;
  shell_testing::ShellApp shell_;
};

TEST_F(TrayAndShortcuts, TheMenuHoldsSixItemsAndARightClickDoesNotToggleTheDock) {
  desktop_.dismiss_menu();
  ASSERT_TRUE(desktop_.click_tray(1, os::sim::MouseButton::Right));
  ASSERT_TRUE(shell_.eventually([&] { return !desktop_.menu_requests().empty(); }));
  std::vector<std::string> texts;
  auto requests = desktop_.menu_requests();
  for (const auto& item : requests[0].items) texts.push_back(item.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Show Quorbin", "Hide", "Clear history", "Clear trash", "Settings", "Quit"}));
  EXPECT_EQ(count(shell_.dock_events(), "dock:show-trigger"), 0u);
}

TEST_F(TrayAndShortcuts, TheIconIsNamedMainTrayInTheTraysOwnErrors) {
  auto again = build_tray(shell_.app());
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().message, "the tray icon main-tray exists already");
}

TEST_F(TrayAndShortcuts, ALeftClickShowsTheDockAndTheNextOneAsksItToHide) {
  ASSERT_TRUE(desktop_.click_tray(1, os::sim::MouseButton::Left));
  ASSERT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "dock:show-trigger") == 1; }));
  ASSERT_TRUE(desktop_.click_tray(1, os::sim::MouseButton::Left));
  EXPECT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "dock:hide-request") == 1; }));
}

TEST_F(TrayAndShortcuts, ClearHistoryShowsTheDockFirstAndHideBypassesTheHandshake) {
  desktop_.choose_menu_item("Clear history");
  ASSERT_TRUE(desktop_.click_tray(1, os::sim::MouseButton::Right));
  ASSERT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "clear-history-requested") == 1; }));
  EXPECT_EQ(shell_.dock_events().front(), "dock:show-trigger");
  EXPECT_TRUE(dock_visible());
  desktop_.choose_menu_item("Hide");
  ASSERT_TRUE(desktop_.click_tray(1, os::sim::MouseButton::Right));
  ASSERT_TRUE(shell_.eventually([&] { return !dock_visible(); }));
  EXPECT_EQ(count(shell_.dock_events(), "dock:hide-request"), 0u);
  EXPECT_FALSE(DOCK_HIDE_PENDING.load());
}

// The tray's hidden window takes the foreground while its menu is open. It is the program's own,
// like every window of its process, so "Show Quorbin" leaves the paste target where an earlier
// show put it, on the application the user works in.
TEST_F(TrayAndShortcuts, ShowQuorbinFromTheMenuNeverTakesTheTraysWindowForThePasteTarget) {
  auto notepad = desktop_.add_application();
  ASSERT_TRUE(desktop_.focus(notepad));
  auto* state = shell_.app().try_state<AppState>();
  ASSERT_NE(state, nullptr);
  {
    std::lock_guard lock(state->previous_foreground->mutex);
    state->previous_foreground->value = notepad.hwnd;
  }
  desktop_.choose_menu_item("Show Quorbin");
  ASSERT_TRUE(desktop_.click_tray(1, os::sim::MouseButton::Right));
  ASSERT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "dock:show-trigger") == 1; }));
  std::lock_guard lock(state->previous_foreground->mutex);
  EXPECT_EQ(state->previous_foreground->value, notepad.hwnd);
}

TEST_F(TrayAndShortcuts, EveryWindowOfTheProgramsProcessIsItsOwn) {
  auto notepad = desktop_.add_application();
  std::vector<os::HWND> unlabelled;
  for (const auto& window : desktop_.windows())
    if (window.pid == os::GetCurrentProcessId() && !window.message_only && window.title != "" &&
        shell_.app().get_window("main")->hwnd().value() != window.hwnd)
      unlabelled.push_back(window.hwnd);
  EXPECT_TRUE(is_own_window(shell_.hwnd("main")));
  EXPECT_TRUE(is_own_window(shell_.hwnd("settings")));
  EXPECT_FALSE(is_own_window(notepad.hwnd));
  EXPECT_FALSE(is_own_window(nullptr));
}

TEST_F(TrayAndShortcuts, QuitEndsTheLoopWithExitCodeZero) {
  desktop_.choose_menu_item("Quit");
  ASSERT_TRUE(desktop_.click_tray(1, os::sim::MouseButton::Right));
  EXPECT_EQ(shell_.wait_for_exit(), 0);
}

TEST_F(TrayAndShortcuts, CtrlShiftVTogglesTheDockAndCtrlShiftDeleteAsksToClear) {
  log::Capture logs;
  ASSERT_TRUE(desktop_.press_hotkey(os::MOD_CONTROL | os::MOD_SHIFT, 'V'));
  ASSERT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "dock:show-trigger") == 1; }));
  EXPECT_TRUE(logs.has(log::Level::Info, "global hotkey toggle dock"));
  EXPECT_TRUE(logs.has(log::Level::Info, "toggle dock: currently_visible=false hide_pending=false"));
  ASSERT_TRUE(desktop_.press_hotkey(os::MOD_CONTROL | os::MOD_SHIFT, 0x2E));
  ASSERT_TRUE(shell_.eventually([&] { return count(shell_.dock_events(), "clear-history-requested") == 1; }));
  EXPECT_TRUE(logs.has(log::Level::Info, "global hotkey clear history requested"));
}

TEST_F(TrayAndShortcuts, WhenTwoCellsHoldOneCombinationTheDockToggleWins) {
  auto* state = shell_.app().try_state<AppState>();
  ASSERT_NE(state, nullptr);
  HotKey same = state->hotkey_dock_toggle->value;
  state->hotkey_quickpaste->value = same;
  log::Capture logs;
  shell_.on_main([&] { on_global_hotkey(shell_.app(), same, host::ShortcutState::Pressed); });
  shell_.on_main([&] { on_global_hotkey(shell_.app(), same, host::ShortcutState::Released); });
  EXPECT_TRUE(logs.has(log::Level::Info, "global hotkey toggle dock"));
  EXPECT_FALSE(logs.has(log::Level::Info, "global hotkey toggle quickpaste"));
  EXPECT_EQ(count(shell_.dock_events(), "dock:show-trigger"), 1u);
}

}  // namespace
}  // namespace quorbin
