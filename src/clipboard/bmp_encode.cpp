#include "clipboard/bmp_encode.hpp"

#include <cstdint>
#include <cstring>
#include <limits>

#include "image/bgr_rows.hpp"
#include "os/win32/gdi.hpp"

namespace quorbin::clipboard {
namespace {

using image::Image;
using image::PixelFormat;

void put_u32(char* out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct Rgba {
  std::uint8_t r, g, b, a;
};

Rgba pixel_at(const Image& image, std::span<const std::uint8_t> row, std::uint32_t x) {
  switch (image.format()) {
    case PixelFormat::Gray8: return {row[x], row[x], row[x], 0xFF};
    case PixelFormat::GrayAlpha8: return {row[2 * x], row[2 * x], row[2 * x], row[2 * x + 1]};
    case PixelFormat::Rgb8: return {row[3 * x], row[3 * x + 1], row[3 * x + 2], 0xFF};
    case PixelFormat::Rgba8: return {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  return {};
}

// One picture row as B, G, R (and A) samples, `bytes_per_pixel` apart (3, or 4 with the fourth
// byte the alpha, or 0 for an image without one). A loop per pixel format, a whole pixel at a
// time, since this runs for every pixel of pictures of many millions.
void write_bgr_row(const Image& image, std::span<const std::uint8_t> row, std::uint8_t* dest, std::size_t bytes_per_pixel) {
  const std::uint32_t width = image.width();
  const std::uint8_t* from = row.data();
  switch (image.format()) {
    case PixelFormat::Rgb8:
      if (bytes_per_pixel == 4) return image::bgr_rows::rgb_to_bgrx(from, dest, width);
      return image::bgr_rows::swap_red_blue_triples(from, dest, width);
    case PixelFormat::Rgba8: return image::bgr_rows::swap_red_blue_quads(from, dest, width);
    case PixelFormat::Gray8:
    case PixelFormat::GrayAlpha8:
      for (std::uint32_t x = 0; x < width; ++x, dest += bytes_per_pixel) {
        Rgba p = pixel_at(image, row, x);
        dest[0] = p.b;
        dest[1] = p.g;
        dest[2] = p.r;
        if (bytes_per_pixel == 4) dest[3] = image::has_alpha(image.format()) ? p.a : 0;
      }
      return;
  }
}

}  // namespace

Result<std::string> encode_bmp(const Image& image, OpaqueDepth opaque) {
  const bool alpha = image::has_alpha(image.format());
  const std::uint16_t bit_count = alpha || opaque == OpaqueDepth::Bits32 ? 32 : 24;
  const std::size_t bytes_per_pixel = bit_count / 8;
  const std::size_t row_bytes = std::size_t(image.width()) * bytes_per_pixel;
  const std::size_t stride = (row_bytes + 3) / 4 * 4;
  const std::size_t pixel_bytes = stride * image.height();
  const std::size_t offset = BMP_FILE_HEADER_SIZE + sizeof(os::BITMAPINFOHEADER);
  if (offset + pixel_bytes > std::numeric_limits<std::uint32_t>::max())
    return fail("image of {}x{} pixels is too large for a bitmap", image.width(), image.height());

  os::BITMAPINFOHEADER header{sizeof(os::BITMAPINFOHEADER),
                              static_cast<os::LONG>(image.width()),
                              static_cast<os::LONG>(image.height()),
                              1,
                              bit_count,
                              os::BI_RGB,
                              static_cast<os::DWORD>(pixel_bytes),
                              0,
                              0,
                              0,
                              0};
  std::string out;
  // Every byte is written below, so the pixels are not zero-filled first.
  out.resize_and_overwrite(offset + pixel_bytes, [&](char* bytes, std::size_t size) {
    std::memset(bytes, 0, BMP_FILE_HEADER_SIZE);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put_u32(bytes, 2, static_cast<std::uint32_t>(size));
    put_u32(bytes, 10, static_cast<std::uint32_t>(offset));
    std::memcpy(bytes + BMP_FILE_HEADER_SIZE, &header, sizeof header);
    for (std::uint32_t y = 0; y < image.height(); ++y) {
      // Bottom-up: the first stored row is the picture's last.
      auto* dest = reinterpret_cast<std::uint8_t*>(bytes) + offset + std::size_t(image.height() - 1 - y) * stride;
      write_bgr_row(image, image.row(y), dest, bytes_per_pixel);
      std::memset(dest + row_bytes, 0, stride - row_bytes);
    }
    return size;
  });
  return out;
}

Image to_rgb8(const Image& image) {
  if (image.format() == PixelFormat::Rgb8) return image;
  Image out(image.width(), image.height(), PixelFormat::Rgb8);
  for (std::uint32_t y = 0; y < image.height(); ++y) {
    auto src = image.row(y);
    auto dest = out.row(y);
    for (std::uint32_t x = 0; x < image.width(); ++x) {
      Rgba p = pixel_at(image, src, x);
      dest[3 * x] = p.r;
      dest[3 * x + 1] = p.g;
      dest[3 * x + 2] = p.b;
    }
  }
  return out;
}

}  // namespace quorbin::clipboard
