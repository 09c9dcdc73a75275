#pragma once
// Test images as DIB rows: pixels are given top-down as 0xAARRGGBB and laid out in the byte
// order, row order and padding of the chosen format.
#include <cstdint>
#include <cstring>
#include <vector>

#include "os/win32/gdi.hpp"

namespace quorbin::os::test {

// A 3 x 2 image with a row of primaries over white, black and one mixed colour; odd widths make
// 24-bit rows need padding.
inline const std::vector<std::uint32_t> kPixels3x2 = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x123456};

inline std::size_t dib_stride(LONG width, WORD bit_count) { return (std::size_t(width) * bit_count + 31) / 32 * 4; }

// 24 or 32 bits per pixel in B, G, R order; at 32 bits the top byte of each pixel is the fourth.
inline std::vector<BYTE> dib_rows(const std::vector<std::uint32_t>& top_down, LONG width, WORD bit_count,
                                  bool top_down_rows) {
  const std::size_t rows = top_down.size() / std::size_t(width);
  const std::size_t stride = dib_stride(width, bit_count);
  std::vector<BYTE> out(stride * rows);
  for (std::size_t r = 0; r < rows; ++r) {
    BYTE* line = out.data() + stride * (top_down_rows ? r : rows - 1 - r);
    for (std::size_t x = 0; x < std::size_t(width); ++x) {
      const std::uint32_t p = top_down[r * std::size_t(width) + x];
      BYTE* px = line + x * (bit_count / 8);
      px[0] = BYTE(p);
      px[1] = BYTE(p >> 8);
      px[2] = BYTE(p >> 16);
      if (bit_count == 32) px[3] = BYTE(p >> 24);
    }
  }
  return out;
}

inline BITMAPINFOHEADER dib_header(LONG width, LONG height, WORD bit_count, DWORD compression = BI_RGB) {
  return BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, bit_count, compression, 0, 0, 0, 0, 0};
}

// A BITMAPINFO with room for three BI_BITFIELDS masks or a small colour table.
struct InfoWithTable {
  BITMAPINFOHEADER header;
  DWORD table[16];
};

// A packed DIB: the info bytes (header and whatever follows it) and then the rows.
inline std::vector<BYTE> packed(const void* info, std::size_t info_bytes, const std::vector<BYTE>& rows) {
  std::vector<BYTE> out(info_bytes + rows.size());
  std::memcpy(out.data(), info, info_bytes);
  std::memcpy(out.data() + info_bytes, rows.data(), rows.size());
  return out;
}

}  // namespace quorbin::os::test
