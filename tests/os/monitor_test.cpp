#include <gtest/gtest.h>

#include <string>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(Monitor, ThePrimaryMonitorHoldsTheOriginAndItsWorkArea) {
  HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  ASSERT_NE(primary, nullptr);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetMonitorInfoW(primary, &info));
  EXPECT_EQ(info.dwFlags & MONITORINFOF_PRIMARY, MONITORINFOF_PRIMARY);
  EXPECT_EQ(info.rcMonitor.left, 0);
  EXPECT_EQ(info.rcMonitor.top, 0);
  EXPECT_TRUE(inside(info.rcWork, info.rcMonitor));

  MONITORINFOEXW ex{};
  ex.cbSize = sizeof ex;
  ASSERT_TRUE(GetMonitorInfoW(primary, reinterpret_cast<MONITORINFO*>(&ex)));
  EXPECT_EQ(std::u16string(ex.szDevice).substr(0, 11), u"\\\\.\\DISPLAY");
}

TEST(Monitor, FarPointsFindNoMonitorOrTheNearest) {
  POINT far{-100000, -100000};
  EXPECT_EQ(MonitorFromPoint(far, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_NE(MonitorFromPoint(far, MONITOR_DEFAULTTONEAREST), nullptr);
  EXPECT_EQ(MonitorFromPoint(far, MONITOR_DEFAULTTOPRIMARY), MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL));
}

TEST(Monitor, InfoNeedsItsSizeAndAMonitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info + 1;
  EXPECT_FALSE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info));
  info.cbSize = sizeof info;
  EXPECT_FALSE(GetMonitorInfoW(nullptr, &info));
}

TEST(Monitor, AWindowLiesOnAMonitorWithADpi) {
  HWND hwnd = testing::make_window(WS_POPUP);
  EXPECT_NE(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), nullptr);
  EXPECT_GE(GetDpiForWindow(hwnd), USER_DEFAULT_SCREEN_DPI);
  DestroyWindow(hwnd);
  EXPECT_EQ(GetDpiForWindow(hwnd), 0u);
}

}  // namespace
}  // namespace quorbin::os
