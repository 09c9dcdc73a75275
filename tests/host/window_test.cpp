#include <gtest/gtest.h>

#include <array>

#include "host/app_fixture.hpp"
#include "host/plugin_context.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

using testing::context_with;
using testing::definition;
using testing::RunningApp;

WindowDefinition dock() {
  auto d = definition("main");
  d.decorations = false;
  d.resizable = false;
  d.transparent = true;
  d.always_on_top = true;
  d.skip_taskbar = true;
  return d;
}

TEST(Windows, AreCreatedHiddenWithTheirStylesAndShownOnRequest) {
  RunningApp running(Builder{}, context_with({dock(), definition("settings"), definition("notifications", false)}));
  auto main = running.app().get_window("main");
  ASSERT_TRUE(main);
  os::HWND hwnd = *main->hwnd();
  EXPECT_FALSE(os::IsWindowVisible(hwnd));
  auto ex_style = static_cast<os::DWORD>(os::GetWindowLongPtrW(hwnd, os::GWL_EXSTYLE));
  EXPECT_TRUE(ex_style & os::WS_EX_TOPMOST);
  EXPECT_TRUE(ex_style & os::WS_EX_TOOLWINDOW);
  EXPECT_TRUE(ex_style & os::WS_EX_LAYERED);
  EXPECT_FALSE(ex_style & os::WS_EX_NOACTIVATE);
  EXPECT_TRUE(static_cast<os::DWORD>(os::GetWindowLongPtrW(hwnd, os::GWL_STYLE)) & os::WS_POPUP);
  auto notifications = static_cast<os::DWORD>(
      os::GetWindowLongPtrW(*running.app().get_window("notifications")->hwnd(), os::GWL_EXSTYLE));
  EXPECT_TRUE(notifications & os::WS_EX_NOACTIVATE);
  EXPECT_TRUE(notifications & os::WS_EX_APPWINDOW);

  ASSERT_TRUE(main->show());
  EXPECT_TRUE(os::IsWindowVisible(hwnd));
  EXPECT_TRUE(*main->is_visible());
  ASSERT_TRUE(main->hide());
  EXPECT_FALSE(os::IsWindowVisible(hwnd));
  std::vector<std::string> labels;
  for (const auto& window : running.app().windows()) labels.push_back(window.label());
  EXPECT_EQ(labels, (std::vector<std::string>{"main", "settings", "notifications"}));
}

TEST(Windows, SizeIsLogicalAndPositionPhysical) {
  os::sim::Desktop desktop;
  desktop.set_monitors({{.rect = {0, 0, 3000, 2000}, .work = {0, 0, 3000, 1950}, .scale = 1.5}});
  RunningApp running(Builder{}, context_with({dock()}));
  auto main = *running.app().get_window("main");
  EXPECT_DOUBLE_EQ(*main.scale_factor(), 1.5);
  ASSERT_TRUE(main.set_size({360, 460}));
  ASSERT_TRUE(main.set_position({100, 50}));
  os::RECT rect{};
  ASSERT_TRUE(os::GetWindowRect(*main.hwnd(), &rect));
  EXPECT_EQ(rect.right - rect.left, 540);
  EXPECT_EQ(rect.bottom - rect.top, 690);
  EXPECT_EQ(*main.outer_position(), (PhysicalPosition{100, 50}));
}

// Pages send logical sizes and positions; both land scaled by the window's own factor.
TEST(Windows, PagesPlaceAWindowInLogicalPixels) {
  os::sim::Desktop desktop;
  desktop.set_monitors({{.rect = {0, 0, 3000, 2000}, .work = {0, 0, 3000, 1950}, .scale = 1.5}});
  RunningApp running(Builder{}, testing::context_allowing({"plugin:window|set_size", "plugin:window|set_position"}));
  ASSERT_TRUE(running.invoke("plugin:window|set_size", R"({"width":380,"height":480})", "main").ok);
  auto moved = running.invoke("plugin:window|set_position", R"({"x":1608,"y":12.5})", "main");
  ASSERT_TRUE(moved.ok) << moved.json;
  os::RECT rect{};
  ASSERT_TRUE(os::GetWindowRect(*running.app().get_window("main")->hwnd(), &rect));
  EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}), (std::array<os::LONG, 4>{2412, 19, 2982, 739}));
  EXPECT_FALSE(running.invoke("plugin:window|set_position", R"({"x":"left","y":0})", "main").ok);
}

TEST(Windows, IgnoringCursorEventsMakesTheWindowClickThroughAndBack) {
  RunningApp running(Builder{}, context_with({dock()}));
  auto main = *running.app().get_window("main");
  auto transparent = [&] { return (os::GetWindowLongPtrW(*main.hwnd(), os::GWL_EXSTYLE) & os::WS_EX_TRANSPARENT) != 0; };
  ASSERT_TRUE(main.set_ignore_cursor_events(true));
  EXPECT_TRUE(transparent());
  ASSERT_TRUE(main.set_ignore_cursor_events(false));
  EXPECT_FALSE(transparent());
}

TEST(Windows, AListenerCanPreventACloseAndOtherwiseTheWindowGoes) {
  std::vector<std::string> events;
  Builder builder;
  builder.on_window_event([&](const Window& window, WindowEvent& event) {
    if (event.kind() == WindowEventKind::CloseRequested) {
      events.push_back("close requested " + window.label());
      if (window.label() == "settings") event.prevent_close();
    }
    if (event.kind() == WindowEventKind::Destroyed) events.push_back("destroyed " + window.label());
  });
  RunningApp running(std::move(builder), context_with({definition("settings")}));
  auto card = running.app().build_window(definition("float-1"));
  ASSERT_TRUE(card);
  ASSERT_TRUE(running.app().get_window("settings")->close());
  EXPECT_TRUE(running.app().get_window("settings"));
  ASSERT_TRUE(card->close());
  EXPECT_FALSE(running.app().get_window("float-1"));
  EXPECT_FALSE(card->show());
  auto seen = *running.app().run_on_main([&] { return events; });
  EXPECT_EQ(seen, (std::vector<std::string>{"close requested settings", "close requested float-1", "destroyed float-1"}));
}

TEST(Windows, FocusGainedAndLostReachTheListenerOnceEach) {
  std::vector<std::pair<std::string, bool>> focus;
  Builder builder;
  builder.on_window_event([&](const Window& window, WindowEvent& event) {
    if (event.kind() == WindowEventKind::Focused) focus.emplace_back(window.label(), event.gained());
  });
  RunningApp running(std::move(builder), context_with({definition("main"), definition("settings")}));
  os::sim::Desktop desktop;
  auto main = *running.app().get_window("main");
  auto settings = *running.app().get_window("settings");
  ASSERT_TRUE(main.show());  // showing activates
  ASSERT_TRUE(settings.show());
  ASSERT_TRUE(desktop.focus(*main.hwnd()));
  ASSERT_TRUE(desktop.focus(*settings.hwnd()));
  auto seen = *running.app().run_on_main([&] { return focus; });
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"main", true},
                                                               {"main", false},
                                                               {"settings", true},
                                                               {"settings", false},
                                                               {"main", true},
                                                               {"main", false},
                                                               {"settings", true}}));
}

TEST(Windows, ALabelIsUsedOnce) {
  RunningApp running(Builder{}, context_with({definition("main")}));
  EXPECT_FALSE(running.app().build_window(definition("main")));
}

}  // namespace
}  // namespace quorbin::host
