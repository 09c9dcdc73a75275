// Dragging a window: the host hands it to the system's move loop, which the simulated desktop runs
// while the user holds the left button.
#include <gtest/gtest.h>

#include "host/app_fixture.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

using testing::context_with;
using testing::definition;
using testing::RunningApp;

os::RECT rect_of(const Window& window) {
  os::RECT rect{};
  os::GetWindowRect(*window.hwnd(), &rect);
  return rect;
}

class WindowDrag : public ::testing::Test {
 protected:
  ~WindowDrag() override { desktop_.reset(); }

  // The move loop runs once the main loop takes the posted press; anything run on the main thread
  // after that runs inside it.
  void wait_for_the_move_loop() { ASSERT_TRUE(running_.app().run_on_main([] { return true; })); }

  os::sim::Desktop desktop_;
  RunningApp running_{Builder{}, context_with({definition("float-1")})};
  Window card_ = *running_.app().get_window("float-1");
};

TEST_F(WindowDrag, TheWindowFollowsThePointerWhileTheLeftButtonIsDown) {
  ASSERT_TRUE(card_.show());
  ASSERT_TRUE(card_.set_position({300, 200}));
  desktop_.set_cursor({320, 210});
  desktop_.mouse_down(os::sim::MouseButton::Left);
  ASSERT_TRUE(card_.start_dragging());
  wait_for_the_move_loop();
  desktop_.set_cursor({360, 235});
  EXPECT_EQ(*card_.outer_position(), (PhysicalPosition{340, 225}));
  desktop_.set_cursor({300, 150});
  EXPECT_EQ(*card_.outer_position(), (PhysicalPosition{280, 140}));
  desktop_.mouse_up(os::sim::MouseButton::Left);
  desktop_.set_cursor({900, 900});
  EXPECT_EQ(*card_.outer_position(), (PhysicalPosition{280, 140}));
  // The size stays as it was.
  auto rect = rect_of(card_);
  EXPECT_EQ(rect.right - rect.left, 400);
  EXPECT_EQ(rect.bottom - rect.top, 300);
  // The main loop goes on answering afterwards.
  EXPECT_TRUE(*card_.is_visible());
}

TEST_F(WindowDrag, WithoutTheButtonDownNothingMoves) {
  ASSERT_TRUE(card_.set_position({300, 200}));
  desktop_.set_cursor({320, 210});
  ASSERT_TRUE(card_.start_dragging());
  wait_for_the_move_loop();
  desktop_.set_cursor({400, 400});
  EXPECT_EQ(*card_.outer_position(), (PhysicalPosition{300, 200}));
}

TEST_F(WindowDrag, AGoneWindowCannotBeDragged) {
  ASSERT_TRUE(card_.close());
  EXPECT_FALSE(card_.start_dragging());
}

}  // namespace
}  // namespace quorbin::host
