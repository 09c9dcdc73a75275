#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

HDC GetDC(HWND hWnd) { return cast<HDC>(::GetDC(cast<::HWND>(hWnd))); }
int ReleaseDC(HWND hWnd, HDC hDC) { return ::ReleaseDC(cast<::HWND>(hWnd), cast<::HDC>(hDC)); }

int GetObjectW(HANDLE h, int c, LPVOID pv) { return ::GetObjectW(h, c, pv); }

int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, BITMAPINFO* lpbmi, UINT usage) {
  return ::GetDIBits(cast<::HDC>(hdc), cast<::HBITMAP>(hbm), start, cLines, lpvBits, cast<::BITMAPINFO*>(lpbmi), usage);
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits,
                       const BITMAPINFO* pbmi, UINT iUsage) {
  return cast<HBITMAP>(::CreateDIBitmap(cast<::HDC>(hdc), cast<const ::BITMAPINFOHEADER*>(pbmih), flInit, pjBits,
                                        cast<const ::BITMAPINFO*>(pbmi), iUsage));
}

BOOL DeleteObject(HGDIOBJ ho) { return ::DeleteObject(ho); }

HRGN CreateRectRgn(int x1, int y1, int x2, int y2) { return cast<HRGN>(::CreateRectRgn(x1, y1, x2, y2)); }
HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) {
  return cast<HRGN>(::CreateRoundRectRgn(x1, y1, x2, y2, w, h));
}
int CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  return ::CombineRgn(cast<::HRGN>(hrgnDst), cast<::HRGN>(hrgnSrc1), cast<::HRGN>(hrgnSrc2), iMode);
}
int GetRgnBox(HRGN hrgn, RECT* lprc) { return ::GetRgnBox(cast<::HRGN>(hrgn), cast<::RECT*>(lprc)); }
BOOL PtInRegion(HRGN hrgn, int x, int y) { return ::PtInRegion(cast<::HRGN>(hrgn), x, y); }

}  // namespace quorbin::os
