#include "image/png.hpp"

#include <png.h>

#include <limits>

#include "image/png_chunks.hpp"
#include "image/png_plain.hpp"
#include "util/crash.hpp"

namespace quorbin::image {
namespace {

png_uint_32 png_format_of(PixelFormat format) {
  switch (format) {
    case PixelFormat::Gray8: return PNG_FORMAT_GRAY;
    case PixelFormat::GrayAlpha8: return PNG_FORMAT_GA;
    case PixelFormat::Rgb8: return PNG_FORMAT_RGB;
    case PixelFormat::Rgba8: return PNG_FORMAT_RGBA;
  }
  crash("unknown pixel format");
}

// The file's own layout, without the colour map and the 16-bit flag we never ask for.
PixelFormat pixel_format_of(png_uint_32 file_format) {
  bool color = (file_format & PNG_FORMAT_FLAG_COLOR) != 0;
  bool alpha = (file_format & PNG_FORMAT_FLAG_ALPHA) != 0;
  if (color) return alpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8;
  return alpha ? PixelFormat::GrayAlpha8 : PixelFormat::Gray8;
}

png_image fresh_png_image() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

Result<Image> decode_png(std::string_view bytes) {
  if (auto plain = decode_plain_png(bytes)) return std::move(*plain);
  if (!png_chunks::lengths_fit(bytes)) return fail("PNG decode failed: a chunk runs past the end of the data");
  png_image png = fresh_png_image();
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return fail("PNG decode failed: {}", png.message);
  }
  if (auto ok = check_dimensions(png.width, png.height); !ok) {
    png_image_free(&png);
    return std::unexpected(ok.error().prefixed("PNG decode failed"));
  }
  PixelFormat format = pixel_format_of(png.format);
  png.format = png_format_of(format);
  Image out(png.width, png.height, format);
  // finish_read releases the reader's state whether it succeeds or not.
  if (!png_image_finish_read(&png, nullptr, out.pixels().data(), static_cast<png_int_32>(out.row_bytes()), nullptr)) {
    return fail("PNG decode failed: {}", png.message);
  }
  return out;
}

}  // namespace quorbin::image
