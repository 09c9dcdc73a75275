#pragma once
// GDI as the rest of the simulation uses it, outside the program's journaled calls: the
// clipboard's synthesis between CF_BITMAP, CF_DIB and CF_DIBV5 and its ownership of bitmaps, a
// window's ownership of the region SetWindowRgn handed it, and tests' look at a bitmap's pixels.
#include <optional>
#include <span>
#include <vector>

#include "os/sim/gdi_objects.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::os::sim {

// A new bitmap from a packed DIB (the CF_DIB and CF_DIBV5 layout: header, masks or colour table,
// rows); NULL when the block is truncated, malformed or in a format the simulation cannot decode.
HBITMAP bitmap_from_packed_dib(std::span<const BYTE> dib);

enum class DibHeader {
  Info,  // BITMAPINFOHEADER and the three BI_BITFIELDS masks: the CF_DIB that Windows synthesises
  V5,    // BITMAPV5HEADER with its masks, alpha included, in sRGB: CF_DIBV5
};

// The packed DIB of a live bitmap: 32 bits per pixel, bottom-up, BI_BITFIELDS.
Result<std::vector<BYTE>> packed_dib_from_bitmap(HBITMAP bitmap, DibHeader header);

// A copy of a live bitmap's pixels (top-down rows of 0xAARRGGBB).
std::optional<gdi::Bitmap> bitmap_pixels(HBITMAP bitmap);

bool bitmap_is_live(HBITMAP bitmap);
// Deletes a live bitmap as its owner does (the clipboard when it is emptied); false otherwise.
bool delete_bitmap(HBITMAP bitmap);

bool region_is_live(HRGN region);
// Deletes a live region as a window does when it replaces or drops the region it owns.
bool delete_region(HRGN region);

}  // namespace quorbin::os::sim
