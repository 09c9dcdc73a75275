#include "os/win/native.hpp"

#include <shellapi.h>

namespace quorbin::os {

using win::cast;

BOOL OpenClipboard(HWND hWndNewOwner) { return ::OpenClipboard(cast<::HWND>(hWndNewOwner)); }
BOOL CloseClipboard() { return ::CloseClipboard(); }
BOOL EmptyClipboard() { return ::EmptyClipboard(); }
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) { return ::SetClipboardData(uFormat, hMem); }
HANDLE GetClipboardData(UINT uFormat) { return ::GetClipboardData(uFormat); }
BOOL IsClipboardFormatAvailable(UINT format) { return ::IsClipboardFormatAvailable(format); }
UINT EnumClipboardFormats(UINT format) { return ::EnumClipboardFormats(format); }
int CountClipboardFormats() { return ::CountClipboardFormats(); }
UINT RegisterClipboardFormatW(LPCWSTR lpszFormat) { return ::RegisterClipboardFormatW(win::wide(lpszFormat)); }
int GetClipboardFormatNameW(UINT format, LPWSTR lpszFormatName, int cchMaxCount) {
  return ::GetClipboardFormatNameW(format, win::wide(lpszFormatName), cchMaxCount);
}
HWND GetOpenClipboardWindow() { return cast<HWND>(::GetOpenClipboardWindow()); }
HWND GetClipboardOwner() { return cast<HWND>(::GetClipboardOwner()); }
DWORD GetClipboardSequenceNumber() { return ::GetClipboardSequenceNumber(); }
BOOL AddClipboardFormatListener(HWND hwnd) { return ::AddClipboardFormatListener(cast<::HWND>(hwnd)); }
BOOL RemoveClipboardFormatListener(HWND hwnd) { return ::RemoveClipboardFormatListener(cast<::HWND>(hwnd)); }

UINT DragQueryFileW(HDROP hDrop, UINT iFile, LPWSTR lpszFile, UINT cch) {
  return ::DragQueryFileW(cast<::HDROP>(hDrop), iFile, win::wide(lpszFile), cch);
}

}  // namespace quorbin::os
