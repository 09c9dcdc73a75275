#pragma once
// The notification area: the program's tray icon, the icons it shows, and the callback message
// through which the shell reports clicks on it.
#include "os/win32/gdi.hpp"
#include "os/win32/message.hpp"
#include "os/win32/shell.hpp"
#include "os/win32/types.hpp"

namespace quorbin::os {

struct NOTIFYICONDATAW {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  WCHAR szTip[128];
  DWORD dwState;
  DWORD dwStateMask;
  WCHAR szInfo[256];
  union {
    UINT uTimeout;
    UINT uVersion;
  };
  WCHAR szInfoTitle[64];
  DWORD dwInfoFlags;
  GUID guidItem;
  HICON hBalloonIcon;
};
using PNOTIFYICONDATAW = NOTIFYICONDATAW*;

inline constexpr DWORD NIM_ADD = 0x00000000;
inline constexpr DWORD NIM_MODIFY = 0x00000001;
inline constexpr DWORD NIM_DELETE = 0x00000002;
inline constexpr DWORD NIM_SETFOCUS = 0x00000003;
inline constexpr DWORD NIM_SETVERSION = 0x00000004;

inline constexpr UINT NIF_MESSAGE = 0x00000001;
inline constexpr UINT NIF_ICON = 0x00000002;
inline constexpr UINT NIF_TIP = 0x00000004;
inline constexpr UINT NIF_STATE = 0x00000008;
inline constexpr UINT NIF_INFO = 0x00000010;
inline constexpr UINT NIF_GUID = 0x00000020;
inline constexpr UINT NIF_SHOWTIP = 0x00000080;

inline constexpr DWORD NIIF_NONE = 0x00000000;
inline constexpr DWORD NIIF_INFO = 0x00000001;
inline constexpr DWORD NIIF_WARNING = 0x00000002;
inline constexpr DWORD NIIF_ERROR = 0x00000003;

// uVersion of NIM_SETVERSION. Before version 3 a click reports only the mouse messages; from 3
// on a left click also reports NIN_SELECT and a right click WM_CONTEXTMENU; version 4 moves the
// icon's id to the high word of lParam and puts the click's position in wParam.
inline constexpr UINT NOTIFYICON_VERSION = 3;
inline constexpr UINT NOTIFYICON_VERSION_4 = 4;

inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT NIN_SELECT = WM_USER + 0;
inline constexpr UINT NIN_KEYSELECT = WM_USER + 1;

// NIM_ADD fails for an icon (hWnd, uID) that exists, NIM_MODIFY, NIM_DELETE and NIM_SETVERSION
// for one that does not, every message for a window that does not exist, and NIM_SETVERSION for
// a version other than 0, 3 and 4. Answers FALSE on failure.
BOOL Shell_NotifyIconW(DWORD dwMessage, PNOTIFYICONDATAW lpData);

struct ICONINFO {
  BOOL fIcon;
  DWORD xHotspot;
  DWORD yHotspot;
  HBITMAP hbmMask;
  HBITMAP hbmColor;
};
using PICONINFO = ICONINFO*;

inline constexpr DWORD ERROR_INVALID_CURSOR_HANDLE = 1402;

// The icon copies the bitmaps: the caller still deletes both. A colour bitmap with alpha values
// gives the icon its transparency; without any (all zero) the mask's set bits are transparent.
// hbmColor NULL makes a monochrome icon whose mask is twice the icon's height (the AND half on
// top, the XOR half below). NULL on failure (ERROR_INVALID_PARAMETER: no mask bitmap, a bitmap
// that does not exist or masks and colours of different sizes).
HICON CreateIconIndirect(PICONINFO piconinfo);
// Fails with ERROR_INVALID_CURSOR_HANDLE for an icon that does not exist.
BOOL DestroyIcon(HICON hIcon);

}  // namespace quorbin::os
