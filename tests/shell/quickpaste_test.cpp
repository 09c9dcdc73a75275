#include <gtest/gtest.h>

#include <fmt/format.h>

#include "case_names.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "shell_fixture.hpp"
#include "window_commands.hpp"
#include "window_quickpaste.hpp"

namespace quorbin {
namespace {

struct PlacementCase {
  os::POINT anchor;
  double scale;
  os::RECT work;
  host::PhysicalPosition expected;
};

class QuickpastePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(QuickpastePlacement, FollowsTheWorkedExamples) {
  const auto& c = GetParam();
  int w = static_cast<int>(360 * c.scale), h = static_cast<int>(460 * c.scale);
  EXPECT_EQ(place_quickpaste(c.anchor, w, h, c.work), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, QuickpastePlacement,
                         ::testing::Values(PlacementCase{{100, 100}, 1.0, {0, 0, 1920, 1040}, {104, 118}},
                                           PlacementCase{{1800, 100}, 1.0, {0, 0, 1920, 1040}, {1436, 118}},
                                           PlacementCase{{100, 1000}, 1.0, {0, 0, 1920, 1040}, {104, 522}},
                                           PlacementCase{{1900, 1030}, 1.5, {0, 0, 1920, 1040}, {1356, 322}},
                                           // Smaller than the popup: pinned to the top-left edges.
                                           PlacementCase{{700, 500}, 1.5, {0, 0, 800, 560}, {156, 0}}),
    quorbin::test::named_by([](const PlacementCase& c) { return fmt::format("at {} {} scale {}", c.anchor.x, c.anchor.y, c.scale); }));

TEST(QuickpastePlacementUnbounded, WithoutAWorkAreaThePopupGoesBesideTheAnchor) {
  EXPECT_EQ(place_quickpaste({1900, 1030}, 360, 460, std::nullopt), (host::PhysicalPosition{1904, 1048}));
}

class Quickpaste : public ::testing::Test {
 protected:
  Quickpaste() { desktop_.set_monitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0}}); }
  os::sim::WindowInfo popup() { return *desktop_.window_info(shell_.hwnd("quickpaste")); }

  os::sim::Desktop desktop_;
  shell_testing::ShellApp shell_;
};

TEST_F(Quickpaste, OpensBelowTheCaretOfTheApplicationInFront) {
  auto editor = desktop_.add_application({.rect = {200, 150, 1000, 750}});
  desktop_.focus(editor);
  desktop_.set_caret(editor, {40, 60, 42, 80});
  shell_.on_main([&] { show_quickpaste(shell_.app()); });
  auto info = popup();
  EXPECT_TRUE(info.visible);
  EXPECT_EQ(info.rect.left, 200 + 40 + 4);
  EXPECT_EQ(info.rect.top, 150 + 80 + 18);
  EXPECT_EQ(info.rect.right - info.rect.left, 360);
}

TEST_F(Quickpaste, WithoutACaretItOpensAtThePointer) {
  auto editor = desktop_.add_application();
  desktop_.focus(editor);
  desktop_.set_cursor({1800, 100});
  shell_.on_main([&] { ensure_quickpaste_visible(shell_.app()); });
  EXPECT_EQ(popup().rect.left, 1436);
  EXPECT_EQ(popup().rect.top, 118);
}

TEST_F(Quickpaste, TheHandshakeSendsOneRequestAndNeverMakesThePopupClickThrough) {
  shell_.on_main([&] { ensure_quickpaste_visible(shell_.app()); });
  shell_.on_main([&] {
    hide_quickpaste(shell_.app());
    hide_quickpaste(shell_.app());
  });
  EXPECT_EQ(shell_testing::count(shell_.dock_events(), "quickpaste:hide-request"), 1u);
  shell_.on_main([&] { toggle_quickpaste_window(shell_.app()); });
  EXPECT_FALSE(QUICKPASTE_HIDE_PENDING.load());
  EXPECT_EQ(shell_testing::count(shell_.dock_events(), "quickpaste:show-trigger"), 2u);
  shell_.on_main([&] { finalize_quickpaste_hide(shell_.app()); });
  EXPECT_FALSE(popup().visible);
  EXPECT_FALSE(popup().ex_style & os::WS_EX_TRANSPARENT);
}

TEST_F(Quickpaste, AFailedHideRequestHidesAtOnce) {
  shell_.on_main([&] { ensure_quickpaste_visible(shell_.app()); });
  shell_.app().fail_next_emit();
  shell_.on_main([&] { hide_quickpaste_window(shell_.app()); });
  EXPECT_FALSE(popup().visible);
  EXPECT_FALSE(QUICKPASTE_HIDE_PENDING.load());
}

}  // namespace
}  // namespace quorbin
