// The mouse capture and the move loop that a caption drag runs, driven as the user would: the
// button goes down, the cursor moves, the button comes up.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "conformance/window_fixture.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"

namespace quorbin::os::sim {
namespace {

RECT rect_of(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return rect;
}

bool same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A window on a thread of its own that records the move loop's messages it is sent.
class SimMouse : public ::testing::Test {
 protected:
  SimMouse()
      : window_([this](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
          if (message == WM_ENTERSIZEMOVE || message == WM_EXITSIZEMOVE || message == WM_CAPTURECHANGED || message == WM_APP) {
            std::lock_guard lock(mutex_);
            seen_.push_back(message);
            if (message == WM_ENTERSIZEMOVE) entered_.set_value();
          }
          return std::nullopt;
        },
                WS_POPUP | WS_VISIBLE) {}
  ~SimMouse() override { desktop_.reset(); }

  // The press on the caption at `at`, answered on the window's thread.
  void press_caption(POINT at) { PostMessageW(window_.hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, point_to_lparam(at)); }

  std::vector<UINT> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  Desktop desktop_;
  std::mutex mutex_;
  std::vector<UINT> seen_;
  std::promise<void> entered_;
  os::testing::WindowThread window_;
};

TEST_F(SimMouse, ACaptionDragFollowsTheCursorUntilTheButtonIsReleased) {
  HWND hwnd = window_.hwnd();
  const RECT before = rect_of(hwnd);  // 100, 100, 500, 400
  desktop_.set_cursor({150, 110});
  desktop_.mouse_down(MouseButton::Left);
  EXPECT_NE(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
  press_caption({150, 110});
  entered_.get_future().wait();

  struct Case {
    POINT cursor;
    POINT window;  // its top left corner afterwards
  };
  for (auto c : std::vector<Case>{{{190, 140}, {140, 130}}, {{100, 60}, {50, 50}}, {{-20, 30}, {-70, 20}}}) {
    desktop_.set_cursor(c.cursor);
    RECT now = rect_of(hwnd);
    EXPECT_EQ(now.left, c.window.x);
    EXPECT_EQ(now.top, c.window.y);
    EXPECT_EQ(now.right - now.left, before.right - before.left);
    EXPECT_EQ(now.bottom - now.top, before.bottom - before.top);
  }
  desktop_.mouse_up(MouseButton::Left);
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
  const RECT dropped = rect_of(hwnd);
  EXPECT_EQ(dropped.left, -70);
  // Once the button is up the cursor no longer takes the window along.
  desktop_.set_cursor({400, 400});
  EXPECT_TRUE(same(rect_of(hwnd), dropped));
  EXPECT_EQ(seen(), (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_CAPTURECHANGED, WM_EXITSIZEMOVE}));
}

TEST_F(SimMouse, APressWithTheButtonAlreadyUpMovesNothing) {
  HWND hwnd = window_.hwnd();
  const RECT before = rect_of(hwnd);
  desktop_.set_cursor({150, 110});
  // Sent, so the move loop has come and gone when it returns.
  SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, point_to_lparam({120, 105}));
  desktop_.set_cursor({300, 300});
  EXPECT_TRUE(same(rect_of(hwnd), before));
  EXPECT_TRUE(seen().empty());
}

TEST_F(SimMouse, EscapePutsTheWindowBackAndEndsTheMove) {
  HWND hwnd = window_.hwnd();
  const RECT before = rect_of(hwnd);
  ASSERT_TRUE(desktop_.focus(hwnd));
  desktop_.set_cursor({150, 110});
  desktop_.mouse_down(MouseButton::Left);
  press_caption({150, 110});
  entered_.get_future().wait();
  desktop_.set_cursor({250, 210});
  EXPECT_EQ(rect_of(hwnd).left, 200);
  desktop_.press({VK_ESCAPE});
  EXPECT_TRUE(same(rect_of(hwnd), before));
  desktop_.set_cursor({350, 310});
  EXPECT_TRUE(same(rect_of(hwnd), before));
  desktop_.mouse_up(MouseButton::Left);
}

TEST_F(SimMouse, TheMoveLoopKeepsDispatchingTheThreadsOtherMessages) {
  HWND hwnd = window_.hwnd();
  desktop_.set_cursor({150, 110});
  desktop_.mouse_down(MouseButton::Left);
  press_caption({150, 110});
  entered_.get_future().wait();
  // Posted messages come before input, so this one has been dispatched once the move is handled.
  PostMessageW(hwnd, WM_APP, 0, 0);
  desktop_.set_cursor({160, 130});
  EXPECT_EQ(rect_of(hwnd).top, 120);
  EXPECT_EQ(seen(), (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_APP}));
  desktop_.mouse_up(MouseButton::Left);
}

TEST(SimCapture, BelongsToItsThreadAndGoesWithItsWindow) {
  Desktop desktop;
  HWND hwnd = os::testing::make_window(WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(SetCapture(hwnd), nullptr);
  EXPECT_EQ(GetCapture(), hwnd);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  EXPECT_EQ(info.hwndCapture, hwnd);
  std::async(std::launch::async, [] { EXPECT_EQ(GetCapture(), nullptr); }).get();
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  SetCapture(hwnd);
  DestroyWindow(hwnd);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(SetCapture(hwnd), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  desktop.reset();
}

}  // namespace
}  // namespace quorbin::os::sim
