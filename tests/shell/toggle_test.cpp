#include <gtest/gtest.h>

#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "shell_fixture.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"
#include "window_quickpaste.hpp"

namespace quorbin {
namespace {

struct Toggled {
  std::string name;
  std::string label;
  std::string events;  // the events' common prefix
  void (*toggle)(const host::App&);
  const std::atomic<bool>* pending;
  std::string state_line;  // up to the two booleans
  std::string no_window;
};

void PrintTo(const Toggled& t, std::ostream* out) { *out << t.name; }

class Toggle : public ::testing::TestWithParam<Toggled> {
 protected:
  Toggle() { desktop_.set_monitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0}}); }

  void toggle() {
    shell_.on_main([&] { GetParam().toggle(shell_.app()); });
  }
  bool logged(std::string_view booleans) const {
    return logs_.has(log::Level::Info, GetParam().state_line + std::string(booleans));
  }
  // The dock's page stands for every page: events go to all windows.
  std::size_t events(std::string_view kind) const {
    return shell_testing::count(shell_.dock_events(), GetParam().events + ":" + std::string(kind));
  }
  bool visible() { return desktop_.window_info(shell_.hwnd(GetParam().label))->visible; }

  os::sim::Desktop desktop_;
  log::Capture logs_;
  shell_testing::ShellApp shell_;
};

TEST_P(Toggle, ShowsAHiddenWindowHidesAShownOneAndShowsAgainWhileAHideIsPending) {
  toggle();
  EXPECT_TRUE(logged("currently_visible=false hide_pending=false"));
  EXPECT_TRUE(visible());
  EXPECT_EQ(events("show-trigger"), 1u);

  toggle();
  EXPECT_TRUE(logged("currently_visible=true hide_pending=false"));
  EXPECT_EQ(events("hide-request"), 1u);
  EXPECT_TRUE(GetParam().pending->load());

  toggle();
  EXPECT_TRUE(logged("currently_visible=true hide_pending=true"));
  EXPECT_EQ(events("show-trigger"), 2u);
  EXPECT_FALSE(GetParam().pending->load());
}

TEST_P(Toggle, AMissingWindowIsOnlyWarnedAbout) {
  shell_.on_main([&] { os::DestroyWindow(shell_.hwnd(GetParam().label)); });
  toggle();
  EXPECT_TRUE(logs_.has(log::Level::Warn, GetParam().no_window));
  EXPECT_EQ(events("show-trigger"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Toggle,
    ::testing::Values(Toggled{"Dock", "main", "dock", toggle_dock_window, &DOCK_HIDE_PENDING, "toggle dock: ",
                              "toggle_dock_window: no 'main' window found"},
                      Toggled{"Quickpaste", "quickpaste", "quickpaste", toggle_quickpaste_window, &QUICKPASTE_HIDE_PENDING,
                              "toggle quickpaste: ", "toggle_quickpaste_window: no 'quickpaste' window found"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorbin
