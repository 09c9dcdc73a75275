#pragma once
// Display monitors: their full and work rectangles and their scale.
#include "os/win32/types.hpp"

namespace quorbin::os {

inline constexpr DWORD MONITOR_DEFAULTTONULL = 0x00000000;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 0x00000001;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 0x00000002;

inline constexpr DWORD MONITORINFOF_PRIMARY = 0x00000001;

struct MONITORINFO {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
};

struct MONITORINFOEXW {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
  WCHAR szDevice[32];
};

HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags);
HMONITOR MonitorFromPoint(POINT pt, DWORD dwFlags);
// cbSize must be that of MONITORINFO or of MONITORINFOEXW.
BOOL GetMonitorInfoW(HMONITOR hMonitor, MONITORINFO* lpmi);

inline constexpr UINT USER_DEFAULT_SCREEN_DPI = 96;

// The dots per inch of the window's monitor (96 at scale 1.0); 0 for an invalid window. The
// program is per-monitor DPI aware, so all coordinates are physical pixels.
UINT GetDpiForWindow(HWND hwnd);

// The scale of a monitor as the program sees it, whatever window lies on it.
inline constexpr int MDT_EFFECTIVE_DPI = 0;

// Writes the monitor's dots per inch of the kind dpiType to both; S_OK, or E_INVALIDARG for a
// missing pointer, an unknown kind or a monitor that does not exist.
HRESULT GetDpiForMonitor(HMONITOR hmonitor, int dpiType, UINT* dpiX, UINT* dpiY);

}  // namespace quorbin::os
