#include <gtest/gtest.h>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"
#include "conformance/wine.hpp"

namespace quorbin::os {
namespace {

// Placement takes a monitor's scale before any window lies on it; it is the scale a window
// there has.
TEST(MonitorDpi, AMonitorHasTheDpiOfAWindowOnIt) {
  HWND hwnd = testing::make_window(WS_POPUP);
  HMONITOR monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
  ASSERT_NE(monitor, nullptr);
  UINT dpi_x = 0;
  UINT dpi_y = 0;
  ASSERT_EQ(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y), S_OK);
  EXPECT_EQ(dpi_x, GetDpiForWindow(hwnd));
  EXPECT_EQ(dpi_y, dpi_x);
  if (!testing::wine_differs("a missing pointer fails with the HRESULT of ERROR_NOACCESS")) {
    EXPECT_EQ(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, nullptr, &dpi_y), E_INVALIDARG);
  }
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace quorbin::os
