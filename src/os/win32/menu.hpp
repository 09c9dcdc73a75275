#pragma once
// Popup menus: the tray icon's context menu, built item by item and tracked at the pointer.
#include "os/win32/types.hpp"

namespace quorbin::os {

inline constexpr UINT MF_STRING = 0x00000000;
inline constexpr UINT MF_ENABLED = 0x00000000;
inline constexpr UINT MF_GRAYED = 0x00000001;
inline constexpr UINT MF_DISABLED = 0x00000002;
inline constexpr UINT MF_CHECKED = 0x00000008;
inline constexpr UINT MF_POPUP = 0x00000010;
inline constexpr UINT MF_SEPARATOR = 0x00000800;

inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

inline constexpr UINT WM_COMMAND = 0x0111;

struct TPMPARAMS {
  UINT cbSize;
  RECT rcExclude;
};
using LPTPMPARAMS = TPMPARAMS*;

// NULL on failure.
HMENU CreatePopupMenu();
// Appends a text item (lpNewItem the text, uIDNewItem its command id) or, with MF_SEPARATOR, a
// separator. Fails with ERROR_INVALID_MENU_HANDLE for a menu that does not exist.
BOOL AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
BOOL DestroyMenu(HMENU hMenu);

// Shows the menu at (x, y) for the owner window hWnd and returns once the user
// has chosen an item or dismissed the menu. With TPM_RETURNCMD the answer is the chosen item's
// id, 0 when the menu was dismissed or on failure; without it the answer is nonzero on success
// and a chosen item reaches hWnd as a posted WM_COMMAND (its id in wParam's low word, lParam 0).
// A menu for a tray icon only closes on a click elsewhere when hWnd is the foreground window:
// call SetForegroundWindow(hWnd) first. Fails with ERROR_INVALID_MENU_HANDLE and
// ERROR_INVALID_WINDOW_HANDLE.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect);
BOOL TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hWnd, LPTPMPARAMS lptpm);

}  // namespace quorbin::os
