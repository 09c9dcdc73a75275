#pragma once
// DIBs as GDI reads and writes them. A DIB is a BITMAPINFO (a header of 40, 52, 56, 108 or 124
// bytes, then three DWORD masks when a 40-byte header says BI_BITFIELDS, then the colour table)
// and the pixel rows, each padded to a DWORD, bottom-up unless the height is negative.
// Decoding takes 1, 4, 8, 16, 24 and 32 bits per pixel, BI_RGB or BI_BITFIELDS; encoding, what
// GetDIBits answers, gives 24 bits, or 32 bits as BI_RGB or BI_BITFIELDS with the screen's masks.
#include <cstddef>
#include <optional>

#include "os/sim/gdi_objects.hpp"
#include "os/win32/gdi.hpp"

namespace quorbin::os::sim {

// The simulated screen's channel masks.
inline constexpr DWORD kRedMask = 0x00FF0000;
inline constexpr DWORD kGreenMask = 0x0000FF00;
inline constexpr DWORD kBlueMask = 0x000000FF;
inline constexpr DWORD kAlphaMask = 0xFF000000;

struct DibLayout {
  DWORD header_size;
  LONG width;
  LONG rows;
  bool top_down;
  WORD bit_count;
  DWORD compression;
  std::size_t colour_entries;
  std::size_t stride;       // bytes per row
  std::size_t image_bytes;  // stride x rows
  std::size_t info_bytes;   // header, masks and colour table: where a packed DIB's bits begin
};

// Whether a bitmap of this size stays within the simulation's limit for one image.
bool bitmap_fits(LONG width, LONG rows);

// The layout that `header` describes; nullopt for a header or format the simulation does not take,
// or one larger than the simulation's limit.
std::optional<DibLayout> dib_layout(const BITMAPINFOHEADER& header);

// The pixels of a DIB whose BITMAPINFO (layout.info_bytes long) is at `info` and whose rows are at
// `bits`.
gdi::Bitmap decode_dib(const DibLayout& layout, const BYTE* info, const BYTE* bits);

bool can_encode(const DibLayout& layout);

// Writes `count` scan lines of `bitmap`, starting at scan `first` (scan 0 is the first row of the
// DIB's own order), into `bits`; the layout must be encodable and as wide as the bitmap.
void encode_dib_rows(const gdi::Bitmap& bitmap, const DibLayout& layout, std::size_t first, std::size_t count,
                     BYTE* bits);

// Puts the screen's red, green and blue masks into the slot right after the first 40 bytes of
// `info`, where BI_BITFIELDS keeps them for every header size.
void write_screen_masks(BYTE* info);

}  // namespace quorbin::os::sim
