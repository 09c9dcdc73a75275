#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.hpp"
#include "floating_windows.hpp"
#include "os/sim/desktop.hpp"
#include "shell_fixture.hpp"
#include "util/log.hpp"

namespace quorbin {
namespace {

constexpr std::string_view kId = "3f2b8c1e-9a4d-4e6f-8b2a-1c5d7e9f0a12";
constexpr std::string_view kLabel = "float-3f2b8c1e9a4d4e6f8b2a1c5d7e9f0a12";

TEST(FloatingCards, APinBuildsOneHiddenCardWhichALaterPinOnlyBringsForward) {
  os::sim::Desktop desktop;
  shell_testing::ShellApp shell;
  shell.on_main([&] { pin_to_desktop(shell.app(), kId, 300, 200); });
  ASSERT_TRUE(shell.eventually([&] { return shell.app().get_window(kLabel).has_value(); }));
  auto card = *shell.app().get_window(kLabel);
  EXPECT_EQ(*card.url(), "index.html?window=floating&id=" + std::string(kId));
  auto info = *desktop.window_info(*card.hwnd());
  EXPECT_FALSE(info.visible);
  EXPECT_EQ(info.rect.right - info.rect.left, 344);
  EXPECT_EQ(info.rect.bottom - info.rect.top, 264);
  EXPECT_EQ(info.rect.left, 300);
  EXPECT_TRUE(info.ex_style & os::WS_EX_TOPMOST);

  shell.on_main([&] { pin_to_desktop(shell.app(), kId, 900, 900); });
  info = *desktop.window_info(*card.hwnd());
  EXPECT_TRUE(info.visible);
  EXPECT_EQ(info.rect.left, 300);
}

TEST(FloatingCards, ANewCardHasTheBrowserKeysOffAndBringingItForwardLeavesThemAlone) {
  log::Capture logs;
  shell_testing::ShellApp shell;
  shell.on_main([&] { pin_to_desktop(shell.app(), kId, 10, 10); });
  auto keys_off = [&] {
    auto card = shell.app().get_window(kLabel);
    if (!card) return false;
    auto settings = card->web_view_settings();
    return settings && !settings->browser_accelerator_keys;
  };
  ASSERT_TRUE(shell.eventually(keys_off));
  shell.on_main([&] { pin_to_desktop(shell.app(), kId, 10, 10); });
  std::size_t switched = 0;
  for (const auto& r : logs.records()) switched += r.message == "WebView2 browser accelerator keys disabled";
  EXPECT_EQ(switched, 1u);
  // The configured windows are not the card's to change.
  EXPECT_TRUE(shell.app().get_window("main")->web_view_settings()->browser_accelerator_keys);
}

TEST(FloatingCards, ClosingACardThatDoesNotExistSucceedsAndAnExistingOneGoes) {
  shell_testing::ShellApp shell;
  shell.on_main([&] { EXPECT_TRUE(close_floating(shell.app(), kId)); });
  shell.on_main([&] { pin_to_desktop(shell.app(), kId, 10, 10); });
  ASSERT_TRUE(shell.eventually([&] { return shell.app().get_window(kLabel).has_value(); }));
  shell.on_main([&] { EXPECT_TRUE(close_floating(shell.app(), kId)); });
  EXPECT_TRUE(shell.eventually([&] { return !shell.app().get_window(kLabel).has_value(); }));
}

// A 1920 x 1080 monitor with a 40-pixel taskbar, and a second one left of it and raised by 200
// pixels, so that its coordinates are negative.
const std::vector<os::sim::MonitorSpec> kTwoMonitors{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0},
                                                      {{-1280, -200, 0, 824}, {-1280, -200, 0, 784}, 1.0}};
// The same first monitor with one at scale 1.5 right of it, or below it.
const std::vector<os::sim::MonitorSpec> kScaledRight{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0},
                                                      {{1920, 0, 4800, 1620}, {1920, 0, 4800, 1560}, 1.5}};
const std::vector<os::sim::MonitorSpec> kScaledBelow{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0},
                                                      {{0, 1080, 2880, 2700}, {0, 1080, 2880, 2640}, 1.5}};

struct PinPoint {
  std::string name;
  int x, y;
  os::POINT window;  // where the card's window ends up
  const std::vector<os::sim::MonitorSpec>* monitors = &kTwoMonitors;
};

class FloatingCardPlacement : public ::testing::TestWithParam<PinPoint> {};

// The window is 344 x 264 and its card 32 pixels inside each edge: the card, not the window, is
// kept inside the work area of the monitor nearest the point.
TEST_P(FloatingCardPlacement, MovesTheWindowSoThatItsCardLiesInsideTheWorkArea) {
  os::sim::Desktop desktop;
  desktop.set_monitors(*GetParam().monitors);
  shell_testing::ShellApp shell;
  shell.on_main([&] { pin_to_desktop(shell.app(), kId, GetParam().x, GetParam().y); });
  // The browser keys are switched off last, once the window has been placed.
  ASSERT_TRUE(shell.eventually([&] {
    auto card = shell.app().get_window(kLabel);
    return card && !card->web_view_settings()->browser_accelerator_keys;
  }));
  auto rect = desktop.window_info(shell.hwnd(kLabel))->rect;
  EXPECT_EQ(rect.left, GetParam().window.x);
  EXPECT_EQ(rect.top, GetParam().window.y);
  EXPECT_EQ(rect.right - rect.left, 344);
  EXPECT_EQ(rect.bottom - rect.top, 264);
}

INSTANTIATE_TEST_SUITE_P(
    Points, FloatingCardPlacement,
    ::testing::Values(PinPoint{"inside", 300, 200, {300, 200}},
                      // The card may reach the work area's edges; the transparent margin beyond them.
                      PinPoint{"card touching the edges", 1920 - 312, 1040 - 232, {1608, 808}},
                      PinPoint{"window over the top edge", 500, -32, {500, -32}},
                      PinPoint{"right edge", 1700, 570, {1608, 570}},
                      PinPoint{"far right", 1821, 587, {1608, 587}},
                      PinPoint{"bottom edge over the taskbar", 400, 900, {400, 808}},
                      PinPoint{"bottom right corner", 1900, 1030, {1608, 808}},
                      PinPoint{"beyond the right monitor", 2500, -100, {1608, -32}},
                      PinPoint{"second monitor's right edge", -200, 700, {-312, 552}},
                      PinPoint{"beyond the second monitor's top left", -1400, -300, {-1312, -232}},
                      // The window overlaps the scaled monitor more than the point's own, whose
                      // scale the page draws the card at once the window has moved onto it.
                      PinPoint{"next to a scaled monitor", 1800, 900, {1608, 808}, &kScaledRight},
                      PinPoint{"over a scaled monitor below", 300, 1000, {300, 808}, &kScaledBelow}),
    quorbin::test::named_by([](const PinPoint& c) { return c.name; }));

TEST(FloatingCards, OnAScaledMonitorTheCardsInsetScalesWithIt) {
  os::sim::Desktop desktop;
  desktop.set_monitors({{{0, 0, 2880, 1620}, {0, 0, 2880, 1560}, 1.5}});
  shell_testing::ShellApp shell;
  shell.on_main([&] { pin_to_desktop(shell.app(), kId, 1700, 900); });
  ASSERT_TRUE(shell.eventually([&] {
    auto card = shell.app().get_window(kLabel);
    return card && !card->web_view_settings()->browser_accelerator_keys;
  }));
  // 516 x 396 pixels, the card 48 inside: 2880 - 516 + 48 and 1560 - 396 + 48.
  auto rect = desktop.window_info(shell.hwnd(kLabel))->rect;
  EXPECT_EQ(rect.left, 2412);
  EXPECT_EQ(rect.top, 1212);
  EXPECT_EQ(rect.right - rect.left, 516);
}

TEST(FloatingCards, ACardLargerThanTheWorkAreaKeepsItsLeftAndTopEdgesOnIt) {
  EXPECT_EQ(place_floating_card({900, 700, 1244, 964}, 32, {0, 0, 200, 150}), (host::PhysicalPosition{-32, -32}));
  EXPECT_EQ(place_floating_card({-900, -700, -556, -436}, 32, {0, 0, 200, 150}), (host::PhysicalPosition{-32, -32}));
}

TEST(FloatingCards, AnIdCannotAddParametersToTheCardsAddress) {
  EXPECT_EQ(floating_url(kId), "index.html?window=floating&id=" + std::string(kId));
  EXPECT_EQ(floating_url("x&window=settings#y"), "index.html?window=floating&id=x%26window%3Dsettings%23y");
}

}  // namespace
}  // namespace quorbin
