#pragma once
// GDI: the screen device context, device-dependent bitmaps and their DIB forms (clipboard
// images), and regions (a window's hit region).
#include "os/win32/types.hpp"

namespace quorbin::os {

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_BITFIELDS = 3;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr UINT DIB_PAL_COLORS = 1;
inline constexpr DWORD CBM_INIT = 0x04;
inline constexpr DWORD LCS_sRGB = 0x73524742;  // 'sRGB'
inline constexpr DWORD LCS_GM_IMAGES = 4;

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // positive: bottom-up rows; negative: top-down
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};

struct CIEXYZ {
  LONG ciexyzX;  // FXPT2DOT30
  LONG ciexyzY;
  LONG ciexyzZ;
};

struct CIEXYZTRIPLE {
  CIEXYZ ciexyzRed;
  CIEXYZ ciexyzGreen;
  CIEXYZ ciexyzBlue;
};

struct BITMAPV5HEADER {
  DWORD bV5Size;
  LONG bV5Width;
  LONG bV5Height;
  WORD bV5Planes;
  WORD bV5BitCount;
  DWORD bV5Compression;
  DWORD bV5SizeImage;
  LONG bV5XPelsPerMeter;
  LONG bV5YPelsPerMeter;
  DWORD bV5ClrUsed;
  DWORD bV5ClrImportant;
  DWORD bV5RedMask;
  DWORD bV5GreenMask;
  DWORD bV5BlueMask;
  DWORD bV5AlphaMask;
  DWORD bV5CSType;
  CIEXYZTRIPLE bV5Endpoints;
  DWORD bV5GammaRed;
  DWORD bV5GammaGreen;
  DWORD bV5GammaBlue;
  DWORD bV5Intent;
  DWORD bV5ProfileData;
  DWORD bV5ProfileSize;
  DWORD bV5Reserved;
};

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

// Followed in memory by the rest of the colour table, or by three DWORD masks for BI_BITFIELDS.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(BITMAPV5HEADER) == 124);

// A common device context for the whole screen when hWnd is NULL.
HDC GetDC(HWND hWnd);
// 1 when the context was released, 0 otherwise.
int ReleaseDC(HWND hWnd, HDC hDC);

// For a bitmap: fills a BITMAP and returns the bytes written (its size when pv is NULL); 0 on
// failure.
int GetObjectW(HANDLE h, int c, LPVOID pv);

// With lpvBits NULL and biBitCount 0: describes the bitmap in lpbmi's header. With lpvBits: copies
// cLines scan lines from `start` in the format lpbmi asks for and returns how many were copied.
int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, BITMAPINFO* lpbmi, UINT usage);

// A bitmap in the format of hdc, sized by pbmih and, with CBM_INIT, set from the DIB pjBits that
// pbmi describes.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits,
                       const BITMAPINFO* pbmi, UINT iUsage);

BOOL DeleteObject(HGDIOBJ ho);

// Region types, the result of CombineRgn and GetRgnBox.
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_ERROR = ERROR;

inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

// Regions hold the pixels from the left/top edge up to, not including, the right/bottom edge.
HRGN CreateRectRgn(int x1, int y1, int x2, int y2);
// w and h are the width and height of the ellipse that rounds the corners.
HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h);
// hrgnDst becomes hrgnSrc1 <iMode> hrgnSrc2 (hrgnSrc2 is unused for RGN_COPY).
int CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
int GetRgnBox(HRGN hrgn, RECT* lprc);
BOOL PtInRegion(HRGN hrgn, int x, int y);

}  // namespace quorbin::os
