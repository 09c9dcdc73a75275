#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

HMENU CreatePopupMenu() { return cast<HMENU>(::CreatePopupMenu()); }
BOOL AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
  return ::AppendMenuW(cast<::HMENU>(hMenu), uFlags, uIDNewItem, win::wide(lpNewItem));
}
BOOL DestroyMenu(HMENU hMenu) { return ::DestroyMenu(cast<::HMENU>(hMenu)); }

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect) {
  return ::TrackPopupMenu(cast<::HMENU>(hMenu), uFlags, x, y, nReserved, cast<::HWND>(hWnd),
                          cast<const ::RECT*>(prcRect));
}
BOOL TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hWnd, LPTPMPARAMS lptpm) {
  return ::TrackPopupMenuEx(cast<::HMENU>(hMenu), uFlags, x, y, cast<::HWND>(hWnd), cast<::LPTPMPARAMS>(lptpm));
}

}  // namespace quorbin::os
