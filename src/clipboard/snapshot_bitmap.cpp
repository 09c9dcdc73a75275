// CF_BITMAP: the device-dependent bitmap is fetched as a DIB, wrapped as a BMP file, decoded, and
// stored as PNG with its thumbnail.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "clipboard/snapshot_formats.hpp"
#include "image/bmp.hpp"
#include "image/png.hpp"
#include "os/win32.hpp"
#include "store/thumbnail.hpp"

namespace quorbin::clipboard {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = sizeof(os::BITMAPINFOHEADER);

std::uint16_t dib_bit_count(std::uint32_t bits) {
  for (std::uint16_t supported : {1, 4, 8, 16, 24, 32}) {
    if (bits <= supported) return supported;
  }
  return 0;
}

void put_u16(char* out, std::size_t at, std::uint16_t v) { std::memcpy(out + at, &v, 2); }
void put_u32(char* out, std::size_t at, std::uint32_t v) { std::memcpy(out + at, &v, 4); }

// The bitmap as a BMP file image, or none. Sizes are computed in 64 bits and checked before any
// buffer is made, so a bitmap whose declared size is absurd cannot exhaust memory.
std::optional<std::string> bitmap_as_bmp_file(os::HBITMAP bitmap) {
  os::BITMAP info{};
  if (os::GetObjectW(bitmap, sizeof info, &info) == 0) return std::nullopt;
  std::int64_t width = info.bmWidth;
  std::int64_t height = std::llabs(static_cast<long long>(info.bmHeight));
  if (!image::check_dimensions(width, height)) return std::nullopt;
  std::uint16_t bit_count = dib_bit_count(std::max<std::uint32_t>(1, std::uint32_t{info.bmPlanes} * info.bmBitsPixel));
  if (bit_count == 0) return std::nullopt;
  std::uint64_t colors = bit_count < 24 ? std::uint64_t{1} << bit_count : 0;
  std::uint64_t stride = (std::uint64_t{bit_count} * static_cast<std::uint64_t>(width) + 31) / 32 * 4;
  std::uint64_t image_size = stride * static_cast<std::uint64_t>(height);
  std::uint64_t pixel_offset = kFileHeaderSize + kInfoHeaderSize + 4 * colors;
  std::uint64_t file_size = pixel_offset + image_size;
  if (file_size > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;

  // The header and its colour table in an aligned buffer of their own: GetDIBits fills both.
  std::vector<std::uint32_t> header_words((kInfoHeaderSize + 4 * colors) / 4, 0);
  auto* header = reinterpret_cast<os::BITMAPINFO*>(header_words.data());
  header->bmiHeader = os::BITMAPINFOHEADER{
      .biSize = kInfoHeaderSize,
      .biWidth = info.bmWidth,
      .biHeight = static_cast<os::LONG>(height),
      .biPlanes = info.bmPlanes,
      .biBitCount = bit_count,
      .biCompression = os::BI_RGB,
      .biSizeImage = static_cast<os::DWORD>(image_size),
      .biXPelsPerMeter = 0,
      .biYPelsPerMeter = 0,
      .biClrUsed = static_cast<os::DWORD>(colors),
      .biClrImportant = 0,
  };
  os::HDC screen = os::GetDC(nullptr);
  if (!screen) return std::nullopt;
  // GetDIBits writes every pixel byte and the headers are written below, so the tens of
  // megabytes of a screenshot are not zero-filled first.
  std::string file;
  file.resize_and_overwrite(file_size, [&](char* out, std::size_t size) -> std::size_t {
    int lines = os::GetDIBits(screen, bitmap, 0, static_cast<os::UINT>(height), out + pixel_offset, header,
                              os::DIB_RGB_COLORS);
    if (lines <= 0) return 0;
    std::uint64_t written = stride * static_cast<std::uint64_t>(lines);
    if (written < image_size) std::memset(out + pixel_offset + written, 0, image_size - written);
    out[0] = 'B';
    out[1] = 'M';
    put_u32(out, 2, static_cast<std::uint32_t>(file_size));
    put_u16(out, 6, 0);
    put_u16(out, 8, 0);
    put_u32(out, 10, static_cast<std::uint32_t>(pixel_offset));
    std::memcpy(out + kFileHeaderSize, header_words.data(), kInfoHeaderSize + 4 * colors);
    return size;
  });
  os::ReleaseDC(nullptr, screen);
  if (file.empty()) return std::nullopt;
  return file;
}

}  // namespace

std::optional<ClassifiedEntry> read_bitmap_format() {
  auto bitmap = static_cast<os::HBITMAP>(os::GetClipboardData(os::CF_BITMAP));
  if (!bitmap) return std::nullopt;
  auto file = bitmap_as_bmp_file(bitmap);
  if (!file) return std::nullopt;
  auto decoded = image::decode_bmp(*file);
  if (!decoded) return std::nullopt;
  auto png = image::encode_png(*decoded);
  if (!png) return std::nullopt;
  ClassifiedEntry entry{models::ContentType::Image, models::Bytes(png->begin(), png->end()),
                        fmt::format("Image · {}×{}", decoded->width(), decoded->height()), std::nullopt};
  if (auto thumbnail = store::make_thumbnail(*decoded)) entry.thumbnail = models::Bytes(thumbnail->begin(), thumbnail->end());
  return entry;
}

}  // namespace quorbin::clipboard
