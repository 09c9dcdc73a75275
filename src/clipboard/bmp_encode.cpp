#include "clipboard/bmp_encode.hpp"

#include <cstdint>
#include <cstring>
#include <limits>

#include "os/win32/gdi.hpp"

namespace quorbin::clipboard {
namespace {

using image::Image;
using image::PixelFormat;

void put_u32(std::string& out, std::size_t at, std::uint32_t value) {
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

// One picture row as B, G, R (and A) samples; a loop per pixel format, since this runs for every
// pixel of pictures of many millions.
void write_bgr_row(const Image& image, std::span<const std::uint8_t> row, std::uint8_t* dest, bool alpha) {
  const std::uint32_t width = image.width();
  switch (image.format()) {
    case PixelFormat::Rgb8:
      for (std::uint32_t x = 0; x < width; ++x, dest += 3) {
        dest[0] = row[3 * x + 2];
        dest[1] = row[3 * x + 1];
        dest[2] = row[3 * x];
      }
      return;
    case PixelFormat::Rgba8:
      for (std::uint32_t x = 0; x < width; ++x, dest += 4) {
        dest[0] = row[4 * x + 2];
        dest[1] = row[4 * x + 1];
        dest[2] = row[4 * x];
        dest[3] = row[4 * x + 3];
      }
      return;
    case PixelFormat::Gray8:
    case PixelFormat::GrayAlpha8:
      for (std::uint32_t x = 0; x < width; ++x, dest += alpha ? 4 : 3) {
        Rgba p = pixel_at(image, row, x);
        dest[0] = p.b;
        dest[1] = p.g;
        dest[2] = p.r;
        if (alpha) dest[3] = p.a;
      }
      return;
  }
}

}  // namespace

Result<std::string> encode_bmp(const Image& image) {
  const bool alpha = image::has_alpha(image.format());
  const std::uint16_t bit_count = alpha ? 32 : 24;
  const std::size_t bytes_per_pixel = bit_count / 8;
  const std::size_t stride = (std::size_t(image.width()) * bytes_per_pixel + 3) / 4 * 4;
  const std::size_t pixel_bytes = stride * image.height();
  const std::size_t offset = BMP_FILE_HEADER_SIZE + sizeof(os::BITMAPINFOHEADER);
  if (offset + pixel_bytes > std::numeric_limits<std::uint32_t>::max())
    return fail("image of {}x{} pixels is too large for a bitmap", image.width(), image.height());

  std::string out(offset + pixel_bytes, '\0');
  out[0] = 'B';
  out[1] = 'M';
  put_u32(out, 2, static_cast<std::uint32_t>(out.size()));
  put_u32(out, 10, static_cast<std::uint32_t>(offset));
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
  std::memcpy(out.data() + BMP_FILE_HEADER_SIZE, &header, sizeof header);

  for (std::uint32_t y = 0; y < image.height(); ++y) {
    // Bottom-up: the first stored row is the picture's last.
    auto* dest = reinterpret_cast<std::uint8_t*>(out.data()) + offset + std::size_t(image.height() - 1 - y) * stride;
    write_bgr_row(image, image.row(y), dest, alpha);
  }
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
