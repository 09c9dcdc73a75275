#include <gtest/gtest.h>

#include <vector>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

using testing::make_window;

void pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST(Foreground, TheProgramMayBringItsOwnWindowsForwardAndTheyGetTheFocus) {
  std::vector<UINT> seen;
  HWND first = make_window(WS_POPUP | WS_VISIBLE);
  HWND second = make_window(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(SetForegroundWindow(first));
  pump();
  testing::handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == second && (message == WM_ACTIVATE || message == WM_SETFOCUS)) seen.push_back(message);
    return std::nullopt;
  };
  ASSERT_TRUE(SetForegroundWindow(second));
  pump();
  testing::handler = nullptr;
  EXPECT_EQ(GetForegroundWindow(), second);
  EXPECT_EQ(GetFocus(), second);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_ACTIVATE, WM_SETFOCUS}));
  DestroyWindow(second);
  DestroyWindow(first);
}

TEST(Foreground, HidingTheForegroundWindowPassesTheForegroundOn) {
  HWND back = make_window(WS_POPUP | WS_VISIBLE);
  HWND front = make_window(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(SetForegroundWindow(front));
  ShowWindow(front, SW_HIDE);
  EXPECT_NE(GetForegroundWindow(), front);
  DestroyWindow(front);
  DestroyWindow(back);
}

TEST(Focus, SetFocusAnswersThePreviousFocusAndRefusesOtherThreadsWindows) {
  HWND hwnd = make_window(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(SetForegroundWindow(hwnd));
  EXPECT_EQ(GetFocus(), hwnd);
  EXPECT_EQ(SetFocus(nullptr), hwnd);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(SetFocus(hwnd), nullptr);
  EXPECT_EQ(GetFocus(), hwnd);

  testing::WindowThread other;
  EXPECT_EQ(SetFocus(other.hwnd()), nullptr);
  EXPECT_EQ(GetFocus(), hwnd);
  DestroyWindow(hwnd);
}

TEST(AttachThreadInput, AttachesToALiveThreadAndDetachesOnce) {
  testing::WindowThread other;
  DWORD me = GetCurrentThreadId();
  ASSERT_TRUE(AttachThreadInput(me, other.id(), TRUE));
  EXPECT_TRUE(AttachThreadInput(me, other.id(), FALSE));
  EXPECT_FALSE(AttachThreadInput(me, other.id(), FALSE));
  SetLastError(0);
  EXPECT_FALSE(AttachThreadInput(me, 0xFFFFFFF0, TRUE));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(GuiThreadInfo, ChecksItsSizeAndReportsActiveAndFocusWindows) {
  HWND hwnd = make_window(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(SetForegroundWindow(hwnd));
  GUITHREADINFO info{};
  info.cbSize = sizeof info - 4;
  SetLastError(0);
  EXPECT_FALSE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  EXPECT_EQ(info.hwndActive, hwnd);
  EXPECT_EQ(info.hwndFocus, hwnd);
  ASSERT_TRUE(GetGUIThreadInfo(0, &info));
  EXPECT_EQ(info.hwndActive, hwnd);
  EXPECT_FALSE(GetGUIThreadInfo(0xFFFFFFF0, &info));
  DestroyWindow(hwnd);
}

TEST(Cursor, GetCursorPosNeedsAPoint) {
  POINT p{-1, -1};
  EXPECT_TRUE(GetCursorPos(&p));
  EXPECT_FALSE(GetCursorPos(nullptr));
}

}  // namespace
}  // namespace quorbin::os
