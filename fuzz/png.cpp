// Our own reader of plain PNG files: whatever it decodes, libpng decodes from the same bytes to
// the same pixels. The PNG decoder as a whole (our reader, then libpng) must not take more memory
// than the image it finds needs, which libFuzzer's memory limits watch.
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "check.hpp"
#include "image/png.hpp"
#include "image/png_plain.hpp"

using quorbin::fuzz::check;
namespace image = quorbin::image;

namespace {

png_uint_32 libpng_format(image::PixelFormat format) {
  switch (format) {
    case image::PixelFormat::Gray8: return PNG_FORMAT_GRAY;
    case image::PixelFormat::GrayAlpha8: return PNG_FORMAT_GA;
    case image::PixelFormat::Rgb8: return PNG_FORMAT_RGB;
    case image::PixelFormat::Rgba8: return PNG_FORMAT_RGBA;
  }
  return PNG_FORMAT_RGBA;
}

// libpng's own decoding of `bytes` into the layout of `like`, or none when it refuses them.
std::optional<image::Image> decode_with_libpng(std::string_view bytes, const image::Image& like) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  if (png.width != like.width() || png.height != like.height()) {
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = libpng_format(like.format());
  image::Image out(like.width(), like.height(), like.format());
  if (!png_image_finish_read(&png, nullptr, out.pixels().data(), static_cast<png_int_32>(out.row_bytes()), nullptr))
    return std::nullopt;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto plain = image::decode_plain_png(bytes)) {
    auto reference = decode_with_libpng(bytes, *plain);
    check(reference.has_value(), "libpng decodes what our reader decodes, at the same size");
    check(*reference == *plain, "libpng decodes the same pixels");
  }
  (void)image::decode_png(bytes);
  return 0;
}
