// Device contexts and bitmaps. The simulated screen has 32 bits per pixel, so every bitmap made
// through a screen context is a 32-bit device-dependent bitmap; DIBs are converted on the way in
// (CreateDIBitmap) and out (GetDIBits). GetDIBits fails with ERROR_INVALID_PARAMETER as
// documented; the other calls fail with ERROR_INVALID_HANDLE on a handle that is not a live
// object of the right kind.
#include <fmt/format.h>

#include <cstring>
#include <cstdlib>

#include "os/sim/dib_codec.hpp"
#include "os/sim/failure.hpp"
#include "os/sim/gdi_objects.hpp"
#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/gdi.hpp"

namespace quorbin::os {
namespace {

using sim::gdi::Kind;

bool is_device_context(HDC hdc) { return sim::gdi::kind_of(hdc) == Kind::DeviceContext; }

// What GetDIBits tells about a bitmap when asked with biBitCount 0: the screen's own format.
void describe(const sim::gdi::Bitmap& bitmap, BITMAPINFO& info) {
  BITMAPINFOHEADER& h = info.bmiHeader;
  const DWORD size = h.biSize;
  h = BITMAPINFOHEADER{size, bitmap.width, bitmap.height, 1, sim::gdi::kScreenBitsPerPixel, BI_BITFIELDS,
                       static_cast<DWORD>(4 * static_cast<std::size_t>(bitmap.width) * bitmap.height),
                       0, 0, 0, 0};
  // A header that has room for masks of its own gets them; a plain one gets no colour table.
  if (size > sizeof(BITMAPINFOHEADER)) sim::write_screen_masks(reinterpret_cast<BYTE*>(&info));
}

}  // namespace

HDC GetDC(HWND hWnd) {
  if (sim::enter("GetDC", sim::arg(hWnd))) return nullptr;
  // Only the screen is a drawing surface in the simulation; windows have no contexts of their own.
  if (hWnd != nullptr) return sim::failed<HDC>(ERROR_INVALID_WINDOW_HANDLE, nullptr);
  return static_cast<HDC>(sim::gdi::add_device_context());
}

int ReleaseDC(HWND hWnd, HDC hDC) {
  if (sim::enter("ReleaseDC", fmt::format("{}, {}", sim::arg(hWnd), sim::arg(hDC)))) return 0;
  if (hWnd != nullptr) return 0;
  return sim::gdi::remove(hDC, Kind::DeviceContext) ? 1 : 0;
}

int GetObjectW(HANDLE h, int c, LPVOID pv) {
  if (sim::enter("GetObjectW", fmt::format("{}, {}", sim::arg(h), c))) return 0;
  auto bitmap = sim::gdi::find_bitmap(h);
  if (!bitmap) return sim::failed(ERROR_INVALID_HANDLE, 0);
  constexpr int size = sizeof(BITMAP);
  if (pv == nullptr) return size;
  if (c < size) return sim::failed(ERROR_INVALID_PARAMETER, 0);
  const BITMAP out{0, bitmap->width, bitmap->height, 4 * bitmap->width, 1, sim::gdi::kScreenBitsPerPixel, nullptr};
  std::memcpy(pv, &out, sizeof out);
  return size;
}

int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, BITMAPINFO* lpbmi, UINT usage) {
  if (sim::enter("GetDIBits", fmt::format("{}, {}, {}, {}, {}, {}", sim::arg(hdc), sim::arg(hbm), start, cLines,
                                          sim::arg(lpvBits), usage)))
    return 0;
  auto bitmap = sim::gdi::find_bitmap(hbm);
  if (!is_device_context(hdc) || !bitmap || lpbmi == nullptr || usage > DIB_PAL_COLORS ||
      lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
    return sim::failed(ERROR_INVALID_PARAMETER, 0);
  if (lpvBits == nullptr && lpbmi->bmiHeader.biBitCount == 0) {
    describe(*bitmap, *lpbmi);
    return 1;
  }
  auto layout = sim::dib_layout(lpbmi->bmiHeader);
  if (!layout || !sim::can_encode(*layout) || layout->width != bitmap->width || layout->rows != bitmap->height)
    return sim::failed(ERROR_INVALID_PARAMETER, 0);
  lpbmi->bmiHeader.biSizeImage = static_cast<DWORD>(layout->image_bytes);
  if (layout->compression == BI_BITFIELDS) sim::write_screen_masks(reinterpret_cast<BYTE*>(lpbmi));
  if (lpvBits == nullptr) return 1;
  const auto rows = static_cast<std::size_t>(bitmap->height);
  const std::size_t first = std::min<std::size_t>(start, rows);
  const std::size_t count = std::min<std::size_t>(cLines, rows - first);
  sim::encode_dib_rows(*bitmap, *layout, first, count, static_cast<BYTE*>(lpvBits));
  return static_cast<int>(count);
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits,
                       const BITMAPINFO* pbmi, UINT iUsage) {
  if (sim::enter("CreateDIBitmap", fmt::format("{}, {}, {:#x}, {}, {}, {}", sim::arg(hdc), sim::arg(pbmih), flInit,
                                               sim::arg(pjBits), sim::arg(pbmi), iUsage)))
    return nullptr;
  if (!is_device_context(hdc)) return sim::failed<HBITMAP>(ERROR_INVALID_HANDLE, nullptr);
  if (pbmih == nullptr || pbmih->biSize < sizeof(BITMAPINFOHEADER) || pbmih->biWidth <= 0 || pbmih->biHeight == 0 ||
      pbmih->biHeight == INT32_MIN)
    return sim::failed<HBITMAP>(ERROR_INVALID_PARAMETER, nullptr);
  const LONG width = pbmih->biWidth;
  const LONG rows = std::abs(pbmih->biHeight);
  sim::gdi::Bitmap bitmap;
  if (flInit & CBM_INIT) {
    if (pjBits == nullptr || pbmi == nullptr || iUsage != DIB_RGB_COLORS)
      return sim::failed<HBITMAP>(ERROR_INVALID_PARAMETER, nullptr);
    auto layout = sim::dib_layout(pbmi->bmiHeader);
    if (!layout || layout->width != width || layout->rows != rows)
      return sim::failed<HBITMAP>(ERROR_INVALID_PARAMETER, nullptr);
    bitmap = sim::decode_dib(*layout, reinterpret_cast<const BYTE*>(pbmi), static_cast<const BYTE*>(pjBits));
  } else {
    if (!sim::bitmap_fits(width, rows)) return sim::failed<HBITMAP>(ERROR_NOT_ENOUGH_MEMORY, nullptr);
    bitmap = sim::gdi::Bitmap{width, rows, util::ForOverwrite<std::uint32_t>(static_cast<std::size_t>(width) * rows, 0)};
  }
  return static_cast<HBITMAP>(sim::gdi::add_bitmap(std::move(bitmap)));
}

BOOL DeleteObject(HGDIOBJ ho) {
  if (sim::enter("DeleteObject", sim::arg(ho))) return FALSE;
  auto kind = sim::gdi::kind_of(ho);
  // Device contexts are given back with ReleaseDC, never deleted.
  if (!kind || *kind == Kind::DeviceContext) return sim::failed(ERROR_INVALID_HANDLE, FALSE);
  return sim::gdi::remove(ho, *kind) ? TRUE : sim::failed(ERROR_INVALID_HANDLE, FALSE);
}

}  // namespace quorbin::os
