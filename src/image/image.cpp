#include "image/image.hpp"

#include <limits>

#include "util/crash.hpp"

namespace quorbin::image {

std::size_t channels(PixelFormat format) {
  switch (format) {
    case PixelFormat::Gray8: return 1;
    case PixelFormat::GrayAlpha8: return 2;
    case PixelFormat::Rgb8: return 3;
    case PixelFormat::Rgba8: return 4;
  }
  crash("unknown pixel format");
}

bool has_alpha(PixelFormat format) { return format == PixelFormat::GrayAlpha8 || format == PixelFormat::Rgba8; }

Result<> check_dimensions(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return fail("image has a zero or negative side ({}×{})", width, height);
  // Each side is checked alone first so that the product below cannot overflow.
  auto limit = static_cast<std::int64_t>(MAX_PIXELS);
  if (width > limit || height > limit || width * height > limit) {
    return fail("image of {}×{} pixels exceeds the limit of {} pixels", width, height, MAX_PIXELS);
  }
  return {};
}

namespace {

std::size_t buffer_size(std::uint32_t width, std::uint32_t height, PixelFormat format) {
  // 2^32 × 2^32 × 4 does not fit 64 bits; go through 128 so that no size wraps silently.
  unsigned __int128 bytes = static_cast<unsigned __int128>(width) * height * channels(format);
  if (bytes > std::numeric_limits<std::size_t>::max() / 2) crash("image buffer size overflows");
  return static_cast<std::size_t>(bytes);
}

}  // namespace

Image::Image(std::uint32_t width, std::uint32_t height, PixelFormat format)
    : width_(width), height_(height), format_(format), pixels_(buffer_size(width, height, format), 0) {}

Image::Image(std::uint32_t width, std::uint32_t height, PixelFormat format, Unset)
    : width_(width), height_(height), format_(format), pixels_(buffer_size(width, height, format)) {}

Image Image::for_overwrite(std::uint32_t width, std::uint32_t height, PixelFormat format) {
  return Image(width, height, format, Unset{});
}

Image::Image(std::uint32_t width, std::uint32_t height, PixelFormat format, const std::vector<std::uint8_t>& pixels)
    : width_(width), height_(height), format_(format), pixels_(pixels.begin(), pixels.end()) {
  if (pixels_.size() != buffer_size(width, height, format)) {
    crash(fmt::format("image of {}×{} given {} pixel bytes", width, height, pixels_.size()));
  }
}

}  // namespace quorbin::image
