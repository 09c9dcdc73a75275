#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/app_fixture.hpp"
#include "host/clipboard_plugin.hpp"
#include "host/global_shortcut.hpp"
#include "host/second_start.hpp"
#include "host/single_instance_plugin.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

using testing::context_with;
using testing::RunningApp;
namespace fs = std::filesystem;

constexpr HotKey kToggle{MOD_CONTROL | MOD_SHIFT, 40, 0x2080028};

TEST(GlobalShortcuts, APressAndItsReleaseReachTheHandlerOnTheMainThread) {
  std::promise<std::vector<std::pair<HotKey, ShortcutState>>> both;
  std::vector<std::pair<HotKey, ShortcutState>> seen;
  std::thread::id handled_on;
  Builder builder;
  builder.plugin(std::make_unique<GlobalShortcut>([&](const App&, const HotKey& hotkey, ShortcutState state) {
    handled_on = std::this_thread::get_id();
    seen.emplace_back(hotkey, state);
    if (seen.size() == 2) both.set_value(seen);
  }));
  RunningApp running(std::move(builder), context_with({}));
  auto* shortcuts = running.app().plugin<GlobalShortcut>();
  ASSERT_NE(shortcuts, nullptr);
  ASSERT_TRUE(shortcuts->register_hotkey(kToggle));
  EXPECT_TRUE(shortcuts->is_registered(kToggle));
  EXPECT_FALSE(shortcuts->register_hotkey(kToggle));
  os::sim::Desktop desktop;
  ASSERT_TRUE(desktop.press_hotkey(os::MOD_CONTROL | os::MOD_SHIFT, 'V'));
  EXPECT_EQ(both.get_future().get(), (std::vector<std::pair<HotKey, ShortcutState>>{
                                         {kToggle, ShortcutState::Pressed}, {kToggle, ShortcutState::Released}}));
  EXPECT_EQ(handled_on, running.loop_thread());
  ASSERT_TRUE(shortcuts->unregister_hotkey(kToggle));
  EXPECT_FALSE(shortcuts->is_registered(kToggle));
  EXPECT_FALSE(desktop.press_hotkey(os::MOD_CONTROL | os::MOD_SHIFT, 'V'));
}

TEST(GlobalShortcuts, ACombinationAnotherProgramOwnsFailsWithTheSystemsError) {
  Builder builder;
  builder.plugin(std::make_unique<GlobalShortcut>(ShortcutHandler{}));
  RunningApp running(std::move(builder), context_with({}));
  ASSERT_TRUE(os::RegisterHotKey(nullptr, 1, os::MOD_CONTROL | os::MOD_SHIFT, 'V'));
  auto registered = running.app().plugin<GlobalShortcut>()->register_hotkey(kToggle);
  ASSERT_FALSE(registered);
  EXPECT_NE(registered.error().message.find("OSError (1409)"), std::string::npos) << registered.error().message;
}

TEST(ClipboardAccess, ThePageWritesAndReadsTextThroughTheOsClipboard) {
  Builder builder;
  builder.plugin(std::make_unique<ClipboardPlugin>());
  RunningApp running(std::move(builder), context_with({testing::definition("main")}));
  auto written = running.invoke("plugin:clipboard-manager|write_text", R"({"text":"héllo"})", "main");
  ASSERT_TRUE(written.ok) << written.json;
  EXPECT_EQ(running.invoke("plugin:clipboard-manager|read_text", "{}", "main").json, "\"héllo\"");
  EXPECT_TRUE(os::IsClipboardFormatAvailable(os::CF_UNICODETEXT));
}

TEST(ClipboardAccess, ATextWithoutItsNulEndsAtTheEndOfItsBlock) {
  Builder builder;
  builder.plugin(std::make_unique<ClipboardPlugin>());
  RunningApp running(std::move(builder), context_with({testing::definition("main")}));
  os::sim::Desktop desktop;
  auto other = desktop.add_application();
  ASSERT_TRUE(desktop.copy(other, {os::sim::ClipData{os::CF_UNICODETEXT, {}, {'h', 0, 'i', 0}, false}}));
  EXPECT_EQ(running.invoke("plugin:clipboard-manager|read_text", "{}", "main").json, "\"hi\"");
}

std::unique_ptr<SingleInstancePlugin> instance_plugin(const fs::path& folder, Handover self, SecondStartCallback callback) {
  return std::make_unique<SingleInstancePlugin>(SingleInstanceOptions{.folder = folder}, std::move(self), std::move(callback));
}

TEST(SingleInstancePlugin, ASecondStartHandsOverToTheRunningOneOnItsMainThreadAndExitsZero) {
  if (const char* folder = std::getenv(kSecondStartFolder)) {
    // The second start: run() ends the process with exit code 0 once it has handed over.
    Builder builder;
    builder.plugin(instance_plugin(folder, {{"second", "--open"}, "/"}, {}));
    builder.build(context_with({})).run();
    FAIL() << "the second start became the first";
  }
  char pattern[] = "/tmp/quorbin-host-instance-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  fs::path folder = fs::path(pattern) / "instance";
  std::promise<std::pair<std::vector<std::string>, std::thread::id>> received;
  Builder builder;
  builder.plugin(instance_plugin(folder, {{"first"}, "/"}, [&](const App&, std::vector<std::string> arguments, std::string) {
    received.set_value({std::move(arguments), std::this_thread::get_id()});
  }));
  RunningApp running(std::move(builder), context_with({}));

  ASSERT_EQ(run_second_start(current_test_only(), folder), 0);
  auto [arguments, thread] = received.get_future().get();
  EXPECT_EQ(arguments, (std::vector<std::string>{"second", "--open"}));
  EXPECT_EQ(thread, running.loop_thread());
  running.exit_and_wait(0);
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace quorbin::host
