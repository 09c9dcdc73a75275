#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app_state.hpp"
#include "lib.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "shell_fixture.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"
#include "window_events.hpp"

namespace quorbin {
namespace {

using shell_testing::ShellApp;

shell_testing::Step full_setup() {
  return [](const host::App& app) { return setup(app, default_hotkeys()); };
}

std::vector<std::string> messages(const log::Capture& logs) {
  std::vector<std::string> all;
  for (const auto& r : logs.records()) all.push_back(r.message);
  return all;
}

std::size_t position_of(const std::vector<std::string>& all, std::string_view message) {
  return static_cast<std::size_t>(std::find(all.begin(), all.end(), message) - all.begin());
}

void write(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(Setup, WiresTheProgramInOrderWithTheDefaultsOnACleanProfile) {
  shell_testing::DataSandbox sandbox;
  os::sim::Desktop desktop;
  log::Capture logs;
  ShellApp shell(full_setup());
  auto all = messages(logs);
  auto db = sandbox.data_folder() / "quorbin.db";
  std::size_t watcher = position_of(all, "foreground watcher installed (auto-hide on external focus)");
  std::size_t store = position_of(all, "opening store at " + db.string());
  std::size_t toggle = position_of(all, "registered global hotkey: dock.toggle");
  std::size_t clear = position_of(all, "registered global hotkey: dock.clearHistory");
  std::size_t quickpaste = position_of(all, "registered global hotkey: quickpaste.toggle");
  ASSERT_LT(quickpaste, all.size());
  EXPECT_LT(watcher, store);
  EXPECT_LT(store, toggle);
  EXPECT_LT(toggle, clear);
  EXPECT_LT(clear, quickpaste);
  EXPECT_TRUE(std::filesystem::exists(db));
  EXPECT_TRUE(std::filesystem::is_directory(sandbox.data_folder() / "thumbnails"));

  auto* state = shell.app().try_state<AppState>();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->trash_retention_days->load(), 7u);
  EXPECT_EQ(state->history_retention_days->load(), 30u);
  EXPECT_EQ(state->max_content_size_mb->load(), 10u);
  EXPECT_EQ(state->paste_mode->load(), 0);
  EXPECT_FALSE(state->monitor->paused->load());
  EXPECT_EQ(state->hotkey_dock_toggle->value.id, 0x2080028u);
  EXPECT_EQ(state->hotkey_clear_history->value.id, 0x2080048u);
  EXPECT_EQ(state->hotkey_quickpaste->value.id, 0x80000u);
  auto tray = desktop.tray_icon(1);
  ASSERT_TRUE(tray);
  EXPECT_EQ(tray->tip, "Quorbin — Ctrl+Shift+V");
}

TEST(Setup, StoredSettingsAndCombinationsAreAppliedAndAnUnparsableOneFallsBack) {
  shell_testing::DataSandbox sandbox;
  write(sandbox.data_folder() / "monitoring_enabled.txt", "0");
  const std::string stored =
      R"({"dock.toggle": "Ctrl+Alt+K", "quickpaste.toggle": "Ctrl+Nope", "dock.clearHistory": "Meta+V"})";
  write(sandbox.data_folder() / "shortcuts.json", stored);
  ShellApp shell(full_setup());
  auto* state = shell.app().try_state<AppState>();
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->monitor->paused->load());
  EXPECT_EQ(state->hotkey_dock_toggle->value, make_hotkey(parse_accelerator("Ctrl+Alt+K")));
  EXPECT_EQ(state->hotkey_quickpaste->value.id, 0x80000u);
  EXPECT_EQ(state->hotkey_clear_history->value.modifiers, MOD_SUPER);
  EXPECT_EQ(state->shortcuts->value.at("quickpaste.toggle"), "Ctrl+Nope");
  // The text that does not parse is kept, in the map and in the file, as it was written.
  std::ifstream file(sandbox.data_folder() / "shortcuts.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), stored);
}

TEST(Setup, ARefusedShortcutIsLoggedAndTheOthersAreStillRegistered) {
  shell_testing::DataSandbox sandbox;
  log::Capture logs;
  // Another program owns Ctrl+Shift+V.
  ASSERT_TRUE(os::RegisterHotKey(nullptr, 1, os::MOD_CONTROL | os::MOD_SHIFT, 'V'));
  ShellApp shell(full_setup());
  auto all = messages(logs);
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const std::string& m) { return m.starts_with("failed to register toggle hotkey: "); }),
            1);
  EXPECT_LT(position_of(all, "registered global hotkey: dock.clearHistory"), all.size());
  EXPECT_LT(position_of(all, "registered global hotkey: quickpaste.toggle"), all.size());
  EXPECT_TRUE(shell.app().try_state<AppState>());
}

TEST(SetupDeathTest, AFileWhereTheDataFolderShouldBeStopsTheProgramAndLeavesTheCrashLine) {
  // Forked without a fresh start, so the child writes into this test's sandbox.
  GTEST_FLAG_SET(death_test_style, "fast");
  shell_testing::DataSandbox sandbox;
  write(sandbox.data_folder(), "not a folder");
  EXPECT_EXIT(
      {
        install_panic_log_hook();
        ShellApp shell(full_setup());
      },
      ::testing::ExitedWithCode(101), "failed to open store");
  std::ifstream panic(sandbox.root() / "local" / "Quorbin" / "panic.log");
  std::string line;
  ASSERT_TRUE(std::getline(panic, line));
  EXPECT_NE(line.find("] PANIC at "), std::string::npos);
  EXPECT_NE(line.find(": failed to open store"), std::string::npos);
}

TEST(SetupDeathTest, NoDefaultIconStopsTheProgramBeforeTheStore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  shell_testing::DataSandbox sandbox;
  EXPECT_EXIT(
      {
        ShellApp shell(full_setup(), shell_testing::shell_context(false));
      },
      ::testing::ExitedWithCode(101), "default window icon");
  EXPECT_FALSE(std::filesystem::exists(sandbox.data_folder() / "quorbin.db"));
}

TEST(SetupDeathTest, ATrayThatCannotBeBuiltFailsSetup) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  shell_testing::DataSandbox sandbox;
  EXPECT_EXIT(
      {
        os::sim::inject_failure("Shell_NotifyIconW", 5);
        ShellApp shell(full_setup());
      },
      ::testing::ExitedWithCode(101), "Failed to setup app: ");
}

TEST(SecondInstance, ShowsTheRunningDockAsItsShortcutDoes) {
  os::sim::Desktop desktop;
  ShellApp shell;
  AppState state;
  shell.app().manage(state);
  auto terminal = desktop.add_application();
  desktop.focus(terminal);
  // A hide whose request the page never answered must not eat the dock's next shortcut.
  shell.on_main([&] { DOCK_HIDE_PENDING.store(true); });
  shell.on_main([&] { on_second_instance(shell.app(), {"--ignored"}, "/elsewhere"); });
  EXPECT_TRUE(desktop.window_info(shell.hwnd("main"))->visible);
  EXPECT_EQ(shell.dock_events(), std::vector<std::string>{"dock:show-trigger"});
  EXPECT_EQ(state.previous_foreground->value, terminal.hwnd);
  EXPECT_FALSE(DOCK_HIDE_PENDING.load());

  // So the shortcut that follows hides the dock through its page.
  shell.on_main([&] { toggle_dock_window(shell.app()); });
  EXPECT_EQ(shell.dock_events(), (std::vector<std::string>{"dock:show-trigger", "dock:hide-request"}));
}

}  // namespace
}  // namespace quorbin
