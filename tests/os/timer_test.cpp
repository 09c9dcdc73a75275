#include <gtest/gtest.h>

#include <chrono>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"
#include "util/clock.hpp"

namespace quorbin::os {
namespace {

using namespace std::chrono_literals;

// On the simulation the manual clock moves the timers; on Windows they take the real time.
class Timers : public ::testing::Test {
 protected:
  util::ManualClock clock_;
  util::ScopedClock scoped_{clock_};
};

TEST_F(Timers, TimerMessagesComeOnlyWhenNothingElseWaits) {
  HWND hwnd = testing::make_message_window();
  ASSERT_EQ(SetTimer(hwnd, 1, 50, nullptr), 1u);
  PostMessageW(hwnd, WM_APP, 0, 0);
  clock_.advance(50ms);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, hwnd, 0, 0), TRUE);
  EXPECT_EQ(msg.message, WM_APP);
  ASSERT_EQ(GetMessageW(&msg, hwnd, 0, 0), TRUE);
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_EQ(msg.hwnd, hwnd);
  // Taken, the timer waits a whole interval again.
  EXPECT_FALSE(PeekMessageW(&msg, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_TRUE(KillTimer(hwnd, 1));
  EXPECT_FALSE(KillTimer(hwnd, 1));
  DestroyWindow(hwnd);
}

TEST_F(Timers, SettingATimerAgainRestartsItsInterval) {
  HWND hwnd = testing::make_message_window();
  SetTimer(hwnd, 7, 100, nullptr);
  clock_.advance(60ms);
  SetTimer(hwnd, 7, 100, nullptr);
  clock_.advance(60ms);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, hwnd, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  clock_.advance(40ms);
  ASSERT_EQ(GetMessageW(&msg, hwnd, WM_TIMER, WM_TIMER), TRUE);
  EXPECT_EQ(msg.wParam, 7u);
  DestroyWindow(hwnd);
}

UINT_PTR fired_id = 0;
void on_timer(HWND, UINT message, UINT_PTR id, DWORD) {
  if (message == WM_TIMER) fired_id = id;
}

TEST_F(Timers, AThreadTimerGetsAnIdAndDispatchRunsItsProcedure) {
  UINT_PTR id = SetTimer(nullptr, 0, 20, on_timer);
  ASSERT_NE(id, 0u);
  clock_.advance(20ms);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, WM_TIMER, WM_TIMER), TRUE);
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.wParam, id);
  DispatchMessageW(&msg);
  EXPECT_EQ(fired_id, id);
  EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST_F(Timers, DestroyingTheWindowEndsItsTimers) {
  HWND hwnd = testing::make_message_window();
  SetTimer(hwnd, 3, 10, nullptr);
  DestroyWindow(hwnd);
  clock_.advance(20ms);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

}  // namespace
}  // namespace quorbin::os
