#include "os/win/native.hpp"

#include <shellscalingapi.h>

namespace quorbin::os {

using win::cast;

HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
  return cast<HMONITOR>(::MonitorFromWindow(cast<::HWND>(hwnd), dwFlags));
}
HMONITOR MonitorFromPoint(POINT pt, DWORD dwFlags) { return cast<HMONITOR>(::MonitorFromPoint({pt.x, pt.y}, dwFlags)); }
BOOL GetMonitorInfoW(HMONITOR hMonitor, MONITORINFO* lpmi) {
  return ::GetMonitorInfoW(cast<::HMONITOR>(hMonitor), cast<::LPMONITORINFO>(lpmi));
}
UINT GetDpiForWindow(HWND hwnd) { return ::GetDpiForWindow(cast<::HWND>(hwnd)); }
HRESULT GetDpiForMonitor(HMONITOR hmonitor, int dpiType, UINT* dpiX, UINT* dpiY) {
  return ::GetDpiForMonitor(cast<::HMONITOR>(hmonitor), static_cast<::MONITOR_DPI_TYPE>(dpiType), dpiX, dpiY);
}

}  // namespace quorbin::os
