#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

ATOM RegisterClassExW(const WNDCLASSEXW* lpWndClass) {
  return ::RegisterClassExW(cast<const ::WNDCLASSEXW*>(lpWndClass));
}
BOOL UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
  return ::UnregisterClassW(win::wide(lpClassName), cast<::HINSTANCE>(hInstance));
}

HWND CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y,
                     int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
  return cast<HWND>(::CreateWindowExW(dwExStyle, win::wide(lpClassName), win::wide(lpWindowName), dwStyle, X, Y,
                                      nWidth, nHeight, cast<::HWND>(hWndParent), cast<::HMENU>(hMenu),
                                      cast<::HINSTANCE>(hInstance), lpParam));
}
BOOL DestroyWindow(HWND hWnd) { return ::DestroyWindow(cast<::HWND>(hWnd)); }
LRESULT DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(cast<::HWND>(hWnd), Msg, wParam, lParam);
}

BOOL IsWindow(HWND hWnd) { return ::IsWindow(cast<::HWND>(hWnd)); }
BOOL IsWindowVisible(HWND hWnd) { return ::IsWindowVisible(cast<::HWND>(hWnd)); }
BOOL ShowWindow(HWND hWnd, int nCmdShow) { return ::ShowWindow(cast<::HWND>(hWnd), nCmdShow); }
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  return ::SetWindowPos(cast<::HWND>(hWnd), cast<::HWND>(hWndInsertAfter), X, Y, cx, cy, uFlags);
}
BOOL BringWindowToTop(HWND hWnd) { return ::BringWindowToTop(cast<::HWND>(hWnd)); }
BOOL GetWindowRect(HWND hWnd, RECT* lpRect) { return ::GetWindowRect(cast<::HWND>(hWnd), cast<::LPRECT>(lpRect)); }
BOOL ClientToScreen(HWND hWnd, POINT* lpPoint) {
  return ::ClientToScreen(cast<::HWND>(hWnd), cast<::LPPOINT>(lpPoint));
}

BOOL SetWindowTextW(HWND hWnd, LPCWSTR lpString) { return ::SetWindowTextW(cast<::HWND>(hWnd), win::wide(lpString)); }
int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  return ::GetWindowTextW(cast<::HWND>(hWnd), win::wide(lpString), nMaxCount);
}
int GetWindowTextLengthW(HWND hWnd) { return ::GetWindowTextLengthW(cast<::HWND>(hWnd)); }

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw) {
  return ::SetWindowRgn(cast<::HWND>(hWnd), cast<::HRGN>(hRgn), bRedraw);
}

LONG_PTR GetWindowLongPtrW(HWND hWnd, int nIndex) { return ::GetWindowLongPtrW(cast<::HWND>(hWnd), nIndex); }
LONG_PTR SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  return ::SetWindowLongPtrW(cast<::HWND>(hWnd), nIndex, dwNewLong);
}

}  // namespace quorbin::os
