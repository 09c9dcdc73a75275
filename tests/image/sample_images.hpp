#pragma once
// Small images made in the tests themselves, so every expected pixel is known.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "image/image.hpp"

namespace quorbin::image::testing {

// A pattern that differs in every sample, channel and row: x, y and the channel mixed.
inline std::uint8_t pattern(std::uint32_t x, std::uint32_t y, std::size_t c) {
  return static_cast<std::uint8_t>(x * 7 + y * 13 + c * 50 + (x * y) % 5);
}

inline Image patterned(std::uint32_t width, std::uint32_t height, PixelFormat format) {
  Image out(width, height, format);
  std::size_t n = channels(format);
  for (std::uint32_t y = 0; y < height; ++y) {
    auto row = out.row(y);
    for (std::uint32_t x = 0; x < width; ++x) {
      for (std::size_t c = 0; c < n; ++c) row[x * n + c] = pattern(x, y, c);
    }
  }
  return out;
}

// Little-endian appends, for building headers byte by byte.
inline void put_u16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void put_u32(std::string& out, std::uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}

// Each cut-off start of `whole` (of the given lengths) fails with an error that begins with `prefix`.
template <class Decoder>
void expect_cut_offs_refused(Decoder decoder, std::string_view whole, std::initializer_list<std::size_t> lengths,
                             std::string_view prefix) {
  for (std::size_t keep : lengths) {
    auto decoded = decoder(whole.substr(0, keep));
    ASSERT_FALSE(decoded.has_value()) << keep << " of " << whole.size() << " bytes";
    EXPECT_TRUE(decoded.error().message.starts_with(prefix)) << decoded.error().message;
  }
}

inline const PixelFormat kAllFormats[] = {PixelFormat::Gray8, PixelFormat::GrayAlpha8, PixelFormat::Rgb8, PixelFormat::Rgba8};

}  // namespace quorbin::image::testing

namespace quorbin::image {
// Failure messages show the size and format rather than raw object bytes.
inline void PrintTo(const Image& image, std::ostream* os) {
  *os << image.width() << "x" << image.height() << " format " << static_cast<int>(image.format());
}
}  // namespace quorbin::image
