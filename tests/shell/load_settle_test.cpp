#include <gtest/gtest.h>

#include "os/sim/desktop.hpp"
#include "shell_fixture.hpp"
#include "window_commands.hpp"
#include "window_dock.hpp"
#include "window_quickpaste.hpp"

namespace quorbin {
namespace {

// One window with its handshake: a page that loads settles its hidden starting state, which
// must not hide a window that a show left shown (the page's browser connected late, or its
// settle was slow and came after the user's first press).
struct Settled {
  std::string name;
  std::string label;
  void (*show)(const host::App&);
  void (*hide)(const host::App&);
  void (*finalize)(const host::App&);
  bool (*settle)(const host::App&);
  const std::atomic<bool>* pending;
};

void PrintTo(const Settled& s, std::ostream* out) { *out << s.name; }

class LoadSettle : public ::testing::TestWithParam<Settled> {
 protected:
  LoadSettle() { desktop_.set_monitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0}}); }

  void run(void (*step)(const host::App&)) {
    shell_.on_main([&] { step(shell_.app()); });
  }
  bool settle() {
    bool shown = false;
    shell_.on_main([&] { shown = GetParam().settle(shell_.app()); });
    return shown;
  }
  bool visible() { return desktop_.window_info(shell_.hwnd(GetParam().label))->visible; }

  os::sim::Desktop desktop_;
  shell_testing::ShellApp shell_;
};

TEST_P(LoadSettle, KeepsAWindowThatAShowLeftShownAndSaysSo) {
  run(GetParam().show);
  EXPECT_TRUE(settle());
  EXPECT_TRUE(visible());
  EXPECT_FALSE(GetParam().pending->load());
}

TEST_P(LoadSettle, HidesAWindowThatNoShowLeftShown) {
  EXPECT_FALSE(settle());
  EXPECT_FALSE(visible());

  run(GetParam().show);
  run(GetParam().finalize);
  EXPECT_FALSE(settle());
  EXPECT_FALSE(visible());
}

TEST_P(LoadSettle, EndsAHideThatThePageMissedWhileItLoaded) {
  run(GetParam().show);
  run(GetParam().hide);
  ASSERT_TRUE(GetParam().pending->load());
  EXPECT_FALSE(settle());
  EXPECT_FALSE(visible());
  EXPECT_FALSE(GetParam().pending->load());
}

TEST_P(LoadSettle, LeavesTheFinalizeOfARealHideUnconditional) {
  run(GetParam().show);
  run(GetParam().hide);
  run(GetParam().show);
  // The page's finalize of the first hide arrives after the second show: it still hides.
  run(GetParam().finalize);
  EXPECT_FALSE(visible());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LoadSettle,
    ::testing::Values(Settled{"Dock", "main", ensure_dock_visible, hide_dock_window, finalize_dock_hide,
                              settle_dock_at_load, &DOCK_HIDE_PENDING},
                      Settled{"Quickpaste", "quickpaste", ensure_quickpaste_visible, hide_quickpaste_window,
                              finalize_quickpaste_hide, settle_quickpaste_at_load, &QUICKPASTE_HIDE_PENDING}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorbin
