#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "clipboard/eventually.hpp"
#include "host/app_fixture.hpp"
#include "host/tray_plugin.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {


// 2x1: an opaque red pixel and a half-transparent blue one.
constexpr std::uint8_t kPixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
const Image kIcon{2, 1, kPixels};

struct Seen {
  std::mutex mutex;
  std::vector<std::pair<TrayButton, TrayButtonState>> clicks;
  std::vector<std::string> items;
  std::vector<std::thread::id> threads;
};

class Tray : public ::testing::Test {
 protected:
  Tray() : running_(with_tray(), testing::context_with({})) {}

  static Builder with_tray() {
    Builder builder;
    builder.plugin(std::make_unique<TrayPlugin>());
    return builder;
  }

  Result<> build() {
    TrayOptions options;
    options.id = "main-tray";
    options.icon = kIcon;
    options.tooltip = "Quorbin — Ctrl+Shift+V";
    options.menu = {{"show", "Show Quorbin"}, {"quit", "Quit"}};
    options.on_icon_event = [this](const App&, const TrayIconEvent& event) {
      std::lock_guard lock(seen_.mutex);
      seen_.clicks.emplace_back(event.button, event.state);
      seen_.threads.push_back(std::this_thread::get_id());
    };
    options.on_menu_event = [this](const App&, const std::string& id) {
      std::lock_guard lock(seen_.mutex);
      seen_.items.push_back(id);
      seen_.threads.push_back(std::this_thread::get_id());
    };
    return running_.app().plugin<TrayPlugin>()->build(std::move(options));
  }

  // The notification area's number for the program's one icon.
  os::UINT icon_number() {
    auto icons = desktop_.tray_icons();
    EXPECT_EQ(icons.size(), 1u);
    return icons.empty() ? 0 : icons.front().id;
  }

  // Checks after each round trip through the main loop. The loop may run a queued task between
  // two of a click's messages, so one round trip does not prove that every message of the
  // clicks has been handled.
  template <class Done>
  bool eventually(Done done) {
    return test::eventually([&] { return running_.app().run_on_main([] {}) && done(); });
  }

  std::size_t clicks_seen() {
    std::lock_guard lock(seen_.mutex);
    return seen_.clicks.size();
  }

  testing::RunningApp running_;
  os::sim::Desktop desktop_;
  Seen seen_;
};

TEST_F(Tray, TheIconShowsTheImageAndTooltipOnAWindowThatAsksForVersionFour) {
  ASSERT_TRUE(build());
  auto icons = desktop_.tray_icons();
  ASSERT_EQ(icons.size(), 1u);
  auto* icon = &icons.front();
  EXPECT_EQ(icon->tip, "Quorbin — Ctrl+Shift+V");
  EXPECT_EQ(icon->version, os::NOTIFYICON_VERSION_4);
  EXPECT_NE(icon->callback_message, 0u);
  auto image = desktop_.icon_image(icon->icon);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0x800000FFu}));
}

TEST_F(Tray, LeftAndRightClicksReachTheIconHandlerOnTheMainThread) {
  ASSERT_TRUE(build());
  ASSERT_TRUE(desktop_.click_tray(icon_number(), os::sim::MouseButton::Left));
  ASSERT_TRUE(desktop_.click_tray(icon_number(), os::sim::MouseButton::Right));
  ASSERT_TRUE(eventually([&] { return clicks_seen() == 4; }));
  std::lock_guard lock(seen_.mutex);
  EXPECT_EQ(seen_.clicks, (std::vector<std::pair<TrayButton, TrayButtonState>>{
                              {TrayButton::Left, TrayButtonState::Down},
                              {TrayButton::Left, TrayButtonState::Up},
                              {TrayButton::Right, TrayButtonState::Down},
                              {TrayButton::Right, TrayButtonState::Up}}));
  for (auto thread : seen_.threads) EXPECT_EQ(thread, running_.loop_thread());
  EXPECT_TRUE(seen_.items.empty());
}

TEST_F(Tray, ARightClickOpensTheMenuInFrontAndTheChosenItemReachesTheMenuHandler) {
  ASSERT_TRUE(build());
  desktop_.choose_menu_item("Quit");
  ASSERT_TRUE(desktop_.click_tray(icon_number(), os::sim::MouseButton::Right));
  ASSERT_TRUE(eventually([&] { return desktop_.menu_requests().size() == 1 && clicks_seen() == 2; }));
  auto menus = desktop_.menu_requests();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_TRUE(menus[0].owner_was_foreground);
  ASSERT_EQ(menus[0].items.size(), 2u);
  EXPECT_EQ(menus[0].items[0].text, "Show Quorbin");
  std::lock_guard lock(seen_.mutex);
  EXPECT_EQ(seen_.items, std::vector<std::string>{"quit"});
}

TEST_F(Tray, ALeftClickOpensNoMenuAndADismissedMenuChoosesNothing) {
  ASSERT_TRUE(build());
  ASSERT_TRUE(desktop_.click_tray(icon_number(), os::sim::MouseButton::Left));
  ASSERT_TRUE(desktop_.click_tray(icon_number(), os::sim::MouseButton::Right));
  ASSERT_TRUE(eventually([&] { return clicks_seen() == 4; }));
  EXPECT_EQ(desktop_.menu_requests().size(), 1u);
  std::lock_guard lock(seen_.mutex);
  EXPECT_TRUE(seen_.items.empty());
}

TEST_F(Tray, ASecondBuildNamesTheIconThatExists) {
  ASSERT_TRUE(build());
  auto again = build();
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().message, "the tray icon main-tray exists already");
  EXPECT_EQ(desktop_.tray_icons().size(), 1u);
}

TEST_F(Tray, AnIconTheShellRefusesIsAnError) {
  os::sim::inject_failure("Shell_NotifyIconW", os::ERROR_ACCESS_DENIED);
  auto built = build();
  ASSERT_FALSE(built);
  EXPECT_NE(built.error().message.find("NIM_ADD"), std::string::npos) << built.error().message;
  EXPECT_TRUE(desktop_.tray_icons().empty());
}

TEST(WindowIcon, SetIconGivesTheWindowTheImageAsItsBigAndSmallIcon) {
  testing::RunningApp running(Builder{}, testing::context_with({testing::definition("main")}));
  auto window = running.app().get_window("main");
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->set_icon(kIcon));
  os::sim::Desktop desktop;
  auto info = desktop.window_info(*window->hwnd());
  ASSERT_TRUE(info);
  ASSERT_NE(info->icon_big, nullptr);
  EXPECT_EQ(info->icon_small, info->icon_big);
  auto image = desktop.icon_image(info->icon_big);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0x800000FFu}));
}

}  // namespace
}  // namespace quorbin::host
