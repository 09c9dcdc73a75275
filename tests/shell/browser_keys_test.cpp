#include <gtest/gtest.h>

#include <future>

#include "browser_keys.hpp"
#include "commands/window_commands.hpp"
#include "host/bridge/page_globals.hpp"
#include "lib.hpp"
#include "os/win32.hpp"
#include "shell_fixture.hpp"
#include "util/log.hpp"

namespace quorbin {
namespace {

using shell_testing::ShellApp;

constexpr const char* kLabels[] = {"main", "settings", "quickpaste", "notifications"};

bool browser_keys_of(const host::App& app, std::string_view label) {
  auto settings = app.get_window(label)->web_view_settings();
  EXPECT_TRUE(settings) << label;
  return settings && settings->browser_accelerator_keys;
}

std::size_t count_messages(const log::Capture& logs, std::string_view message) {
  std::size_t n = 0;
  for (const auto& r : logs.records()) n += r.message == message;
  return n;
}

TEST(BrowserKeys, SetupSwitchesThemOffInTheFourWindowsAndTheirPagesAreToldSo) {
  shell_testing::DataSandbox sandbox;
  log::Capture logs;
  ShellApp shell([](const host::App& app) { return setup(app, default_hotkeys()); });
  for (const char* label : kLabels) EXPECT_FALSE(browser_keys_of(shell.app(), label)) << label;
  EXPECT_EQ(count_messages(logs, "WebView2 browser accelerator keys disabled"), 4u);

  auto settings_of = host::bridge::web_view_settings_of(shell.app());
  EXPECT_FALSE(settings_of("quickpaste").browser_accelerator_keys);
  // A page served for a window that does not exist keeps the browser's defaults.
  EXPECT_TRUE(settings_of("float-0123").browser_accelerator_keys);
}

TEST(BrowserKeys, ASettingsWindowBuiltAgainKeepsTheBrowsersKeys) {
  shell_testing::DataSandbox sandbox;
  ShellApp shell([](const host::App& app) { return setup(app, default_hotkeys()); });
  ASSERT_FALSE(browser_keys_of(shell.app(), "settings"));
  shell.on_main([&] { os::DestroyWindow(shell.hwnd("settings")); });
  ASSERT_FALSE(shell.app().get_window("settings"));
  ASSERT_TRUE(commands::open_settings_window(shell.app()));
  EXPECT_TRUE(browser_keys_of(shell.app(), "settings"));
  EXPECT_FALSE(browser_keys_of(shell.app(), "main"));
}

TEST(BrowserKeys, AWebViewWhoseWindowIsGoneLogsTheFailureAndChangesNothing) {
  log::Capture logs;
  ShellApp shell;
  shell.on_main([&] {
    auto window = shell.app().get_window("quickpaste");
    ASSERT_TRUE(window->with_webview([&](const host::WebView& web_view) {
      os::DestroyWindow(shell.hwnd("quickpaste"));
      disable_browser_accelerator_keys(web_view);
    }));
  });
  EXPECT_EQ(count_messages(logs, "SetAreBrowserAcceleratorKeysEnabled failed: the window of this web view is gone"), 1u);
  EXPECT_EQ(count_messages(logs, "WebView2 browser accelerator keys disabled"), 0u);
  EXPECT_TRUE(browser_keys_of(shell.app(), "main"));
}

TEST(BrowserKeys, FromAnotherThreadTheSwitchIsQueuedToTheLoopWithoutWaitingForIt) {
  ShellApp shell;
  std::promise<void> release;
  auto held = std::make_shared<std::shared_future<void>>(release.get_future().share());
  ASSERT_TRUE(shell.app().post([held](bool) { held->wait(); }));
  // The loop is busy, so a switch that waited for it would never return.
  ASSERT_TRUE(shell.app().get_window("main")->with_webview(disable_browser_accelerator_keys));
  EXPECT_TRUE(browser_keys_of(shell.app(), "main"));
  release.set_value();
  EXPECT_TRUE(shell.eventually([&] { return !browser_keys_of(shell.app(), "main"); }));
  EXPECT_TRUE(browser_keys_of(shell.app(), "settings"));
}

TEST(BrowserKeys, TheSwitchOfAWindowThatIsGoneFails) {
  ShellApp shell;
  auto window = *shell.app().get_window("notifications");
  shell.on_main([&] { os::DestroyWindow(shell.hwnd("notifications")); });
  bool ran = false;
  EXPECT_FALSE(window.with_webview([&](const host::WebView&) { ran = true; }));
  EXPECT_FALSE(window.web_view_settings());
  EXPECT_FALSE(ran);
}

TEST(BrowserKeys, OnlyAPageWithTheKeysOffGetsTheGuard) {
  const std::string html = "<p>x</p><script src=\"/a.js\"></script>";
  const std::string plain = host::bridge::page_globals_script({"main", true});
  EXPECT_TRUE(plain.starts_with("<script>window.__QUORBIN__={\"label\":\"main\"};")) << plain;
  EXPECT_EQ(plain.find("addEventListener('keydown'"), std::string::npos) << plain;
  EXPECT_EQ(host::bridge::with_page_globals(html, {"main", true}), "<p>x</p>" + plain + "<script src=\"/a.js\"></script>");
  const std::string guarded = host::bridge::with_page_globals(html, {"main", false});
  EXPECT_TRUE(guarded.starts_with("<p>x</p><script>window.__QUORBIN__={\"label\":\"main\"};"));
  EXPECT_NE(guarded.find("addEventListener('keydown'"), std::string::npos);
  EXPECT_NE(guarded.find("e.preventDefault()"), std::string::npos);
  EXPECT_EQ(guarded.find("stopPropagation"), std::string::npos) << "the page's own handlers must see the keys";
  EXPECT_EQ(guarded.find("</script>"), guarded.find("<script src") - 9) << "one script, ahead of the page's";
}

}  // namespace
}  // namespace quorbin
