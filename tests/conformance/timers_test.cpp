// Timers fire in real time here, so their intervals are a few milliseconds.
#include <gtest/gtest.h>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

constexpr UINT kShort = 5;

TEST(WmTimer, AWindowTimerArrivesAsWmTimerForItsWindowAndIdUntilKilled) {
  HWND hwnd = testing::make_message_window();
  constexpr UINT_PTR kId = 7;
  ASSERT_EQ(SetTimer(hwnd, kId, kShort, nullptr), kId);
  MSG msg;
  for (int tick = 0; tick < 2; ++tick) {  // it repeats
    ASSERT_EQ(GetMessageW(&msg, hwnd, WM_TIMER, WM_TIMER), TRUE);
    EXPECT_EQ(msg.hwnd, hwnd);
    EXPECT_EQ(msg.wParam, kId);
  }
  EXPECT_TRUE(KillTimer(hwnd, kId));
  EXPECT_FALSE(KillTimer(hwnd, kId));
  DestroyWindow(hwnd);
}

TEST(WmTimer, AThreadTimerGetsAFreshIdAndComesWithoutAWindow) {
  UINT_PTR id = SetTimer(nullptr, 0, kShort, nullptr);
  ASSERT_NE(id, 0u);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, WM_TIMER, WM_TIMER), TRUE);
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.wParam, id);
  EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST(WmTimer, PostedMessagesComeBeforeADueTimer) {
  HWND hwnd = testing::make_message_window();
  ASSERT_EQ(SetTimer(hwnd, 1, kShort, nullptr), 1u);
  MSG msg;
  // Wait until the tick is due, leaving it in place; then post: the posted messages come first.
  while (!PeekMessageW(&msg, hwnd, WM_TIMER, WM_TIMER, PM_NOREMOVE)) {
  }
  for (UINT m : {WM_APP + 1, WM_APP + 2}) ASSERT_TRUE(PostMessageW(hwnd, m, 0, 0));
  ASSERT_EQ(GetMessageW(&msg, hwnd, 0, 0), TRUE);
  EXPECT_EQ(msg.message, WM_APP + 1u);
  ASSERT_EQ(GetMessageW(&msg, hwnd, 0, 0), TRUE);
  EXPECT_EQ(msg.message, WM_APP + 2u);
  EXPECT_TRUE(KillTimer(hwnd, 1));
  DestroyWindow(hwnd);
}

TEST(WmTimer, ATimerOfADestroyedWindowIsGone) {
  HWND hwnd = testing::make_message_window();
  ASSERT_EQ(SetTimer(hwnd, 3, kShort, nullptr), 3u);
  DestroyWindow(hwnd);
  EXPECT_FALSE(KillTimer(hwnd, 3));
}

}  // namespace
}  // namespace quorbin::os
