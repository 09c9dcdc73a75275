#pragma once
// A decoded raster image: 8 bits per sample, rows top to bottom without padding. The pixel
// buffer always matches the declared size, so code that walks it never has to check.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "util/error.hpp"
#include "util/for_overwrite.hpp"

namespace quorbin::image {

enum class PixelFormat { Gray8, GrayAlpha8, Rgb8, Rgba8 };

// Samples per pixel: 1, 2, 3 or 4.
std::size_t channels(PixelFormat format);
bool has_alpha(PixelFormat format);

// Decoders refuse anything larger, so a small file cannot make us allocate gigabytes.
inline constexpr std::uint64_t MAX_PIXELS = 100'000'000;

// Refuses a side that is zero or negative and an area above MAX_PIXELS (64-bit arithmetic, so
// any pair of 32-bit sides is judged correctly).
Result<> check_dimensions(std::int64_t width, std::int64_t height);

class Image {
 public:
  // A zero-filled image. Crashes on sizes whose buffer cannot be addressed; callers that take
  // sizes from untrusted data run check_dimensions first.
  Image(std::uint32_t width, std::uint32_t height, PixelFormat format);
  // The same with its pixels left unset, for decoders that write every one of them.
  static Image for_overwrite(std::uint32_t width, std::uint32_t height, PixelFormat format);
  // Copies `pixels`, which must hold exactly width × height × channels bytes.
  Image(std::uint32_t width, std::uint32_t height, PixelFormat format, const std::vector<std::uint8_t>& pixels);

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  PixelFormat format() const { return format_; }
  std::size_t row_bytes() const { return static_cast<std::size_t>(width_) * channels(format_); }

  std::span<const std::uint8_t> pixels() const { return pixels_; }
  std::span<std::uint8_t> pixels() { return pixels_; }
  std::span<const std::uint8_t> row(std::uint32_t y) const { return pixels().subspan(y * row_bytes(), row_bytes()); }
  std::span<std::uint8_t> row(std::uint32_t y) { return pixels().subspan(y * row_bytes(), row_bytes()); }

  friend bool operator==(const Image&, const Image&) = default;

 private:
  struct Unset {};
  Image(std::uint32_t width, std::uint32_t height, PixelFormat format, Unset);

  std::uint32_t width_;
  std::uint32_t height_;
  PixelFormat format_;
  util::ForOverwrite<std::uint8_t> pixels_;
};

}  // namespace quorbin::image
