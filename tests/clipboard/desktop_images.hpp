#pragma once
// Bitmaps for the simulated clipboard: a packed 32-bit DIB of a gradient, so that the pixels
// differ across the picture and its encodings cannot be trivially small.
#include <cstdint>
#include <cstring>
#include <vector>

#include "os/win32/gdi.hpp"

namespace quorbin::test {

inline std::vector<std::uint8_t> gradient_dib(std::int32_t width, std::int32_t height) {
  os::BITMAPINFOHEADER header{sizeof(os::BITMAPINFOHEADER), width, height, 1, 32, os::BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint8_t> out(sizeof header + std::size_t(width) * std::size_t(height) * 4);
  std::memcpy(out.data(), &header, sizeof header);
  std::uint8_t* pixel = out.data() + sizeof header;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x, pixel += 4) {
      pixel[0] = std::uint8_t(x * 255 / width);
      pixel[1] = std::uint8_t(y * 255 / height);
      pixel[2] = std::uint8_t((x + y) & 0xFF);
      pixel[3] = 0;
    }
  }
  return out;
}

}  // namespace quorbin::test
