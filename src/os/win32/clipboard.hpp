#pragma once
// The clipboard: formats, ownership, delayed rendering, change notification, and the file lists
// that travel on it.
#include "os/win32/types.hpp"

namespace quorbin::os {

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_METAFILEPICT = 3;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_PALETTE = 9;
inline constexpr UINT CF_WAVE = 12;
inline constexpr UINT CF_UNICODETEXT = 13;
inline constexpr UINT CF_ENHMETAFILE = 14;
inline constexpr UINT CF_HDROP = 15;
inline constexpr UINT CF_LOCALE = 16;
inline constexpr UINT CF_DIBV5 = 17;
inline constexpr UINT CF_DSPBITMAP = 0x0082;
inline constexpr UINT CF_DSPENHMETAFILE = 0x008E;
inline constexpr UINT CF_PRIVATEFIRST = 0x0200;
inline constexpr UINT CF_GDIOBJFIRST = 0x0300;

// hWndNewOwner NULL opens the clipboard for the calling thread alone. Fails with
// ERROR_ACCESS_DENIED while it is open with another window.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
// Frees every format; the window the clipboard was opened with becomes its owner, and the
// previous owner is sent WM_DESTROYCLIPBOARD first.
BOOL EmptyClipboard();
// The clipboard owns hMem from now on. hMem NULL announces the format for delayed rendering: a
// reader's GetClipboardData then sends WM_RENDERFORMAT to the owner, which may set the data
// without opening the clipboard. Answers hMem (NULL for a delayed format).
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// The handle stays the clipboard's; NULL with the last error unchanged for a missing format.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);
UINT EnumClipboardFormats(UINT format);
int CountClipboardFormats();
// The same name (compared without case) always answers the same format, 0xC000 or above.
UINT RegisterClipboardFormatW(LPCWSTR lpszFormat);
int GetClipboardFormatNameW(UINT format, LPWSTR lpszFormatName, int cchMaxCount);
HWND GetOpenClipboardWindow();
HWND GetClipboardOwner();
DWORD GetClipboardSequenceNumber();
// The window gets WM_CLIPBOARDUPDATE, posted, after each change once the clipboard is closed.
BOOL AddClipboardFormatListener(HWND hwnd);
BOOL RemoveClipboardFormatListener(HWND hwnd);

struct HDROP__ {
  int unused;
};
using HDROP = HDROP__*;

// The header of a CF_HDROP block; the paths follow at pFiles, each NUL-terminated, the list
// ended by one more NUL.
struct DROPFILES {
  DWORD pFiles;
  POINT pt;
  BOOL fNC;
  BOOL fWide;
};

// iFile 0xFFFFFFFF answers the number of files; lpszFile NULL answers the length of path iFile
// without its NUL; otherwise copies at most cch - 1 characters and a NUL and answers how many.
UINT DragQueryFileW(HDROP hDrop, UINT iFile, LPWSTR lpszFile, UINT cch);

}  // namespace quorbin::os
