// The PNG encoder. A 4K screenshot is 25 MB of samples: libpng's default (zlib level 6 and an
// adaptive filter choice per row) takes over a second for it. Level 1 with the Up filter, which
// turns the repeated rows of screen content into zeros that deflate skips over quickly, takes a
// small part of that, for files little larger.
#include <png.h>

#include <csetjmp>
#include <limits>

#include "image/png.hpp"
#include "util/crash.hpp"

namespace quorbin::image {
namespace {

constexpr int kCompressionLevel = 1;
constexpr int kRowFilter = PNG_FILTER_UP;

int color_type_of(PixelFormat format) {
  switch (format) {
    case PixelFormat::Gray8: return PNG_COLOR_TYPE_GRAY;
    case PixelFormat::GrayAlpha8: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case PixelFormat::Rgb8: return PNG_COLOR_TYPE_RGB;
    case PixelFormat::Rgba8: return PNG_COLOR_TYPE_RGBA;
  }
  crash("unknown pixel format");
}

struct Output {
  std::string bytes;
  std::string error;
};

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  static_cast<Output*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_write(png_structp png, png_bytep data, png_size_t size) {
  static_cast<Output*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), size);
}

void on_flush(png_structp) {}

// libpng reports errors by longjmp, so nothing between the setjmp and the end of this function
// has a destructor to skip; the output lives in the caller.
bool write_png(const Image& image, Output& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, on_error, on_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, on_write, on_flush);
  png_set_IHDR(png, info, image.width(), image.height(), 8, color_type_of(image.format()), PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilter);
  png_write_info(png, info);
  for (std::uint32_t y = 0; y < image.height(); ++y) png_write_row(png, image.row(y).data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

Result<std::string> encode_png(const Image& image) {
  if (image.row_bytes() > static_cast<std::size_t>(std::numeric_limits<png_int_32>::max())) {
    return fail("PNG encode failed: a row of {} bytes is too long", image.row_bytes());
  }
  Output out;
  if (!write_png(image, out)) return fail("PNG encode failed: {}", out.error.empty() ? "out of memory" : out.error);
  return std::move(out.bytes);
}

}  // namespace quorbin::image
