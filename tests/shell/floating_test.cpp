#include <gtest/gtest.h>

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

TEST(FloatingCards, AnIdCannotAddParametersToTheCardsAddress) {
  EXPECT_EQ(floating_url(kId), "index.html?window=floating&id=" + std::string(kId));
  EXPECT_EQ(floating_url("x&window=settings#y"), "index.html?window=floating&id=x%26window%3Dsettings%23y");
}

}  // namespace
}  // namespace quorbin
