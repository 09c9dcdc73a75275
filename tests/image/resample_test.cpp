#include <gtest/gtest.h>

#include <optional>

#include "image/resample.hpp"
#include "image/sample_images.hpp"
#include "util/cpu.hpp"
#include "util/crash.hpp"

namespace quorbin::image {
namespace {

Image gray(std::uint32_t width, std::uint32_t height, std::initializer_list<int> samples) {
  return Image(width, height, PixelFormat::Gray8, std::vector<std::uint8_t>(samples.begin(), samples.end()));
}

TEST(ResizeArea, EachTargetPixelIsTheMeanOfItsBlock) {
  // Four 2×2 blocks of RGBA colours, halved: every target pixel is its block's exact mean.
  const int a[] = {10, 20, 30, 255}, b[] = {12, 24, 36, 255}, c[] = {200, 0, 100, 0}, d[] = {0, 0, 0, 128};
  std::vector<std::uint8_t> pixels;
  auto put = [&](const int* px) { pixels.insert(pixels.end(), px, px + 4); };
  // Top-left block a a / b b, top-right c d / d c, bottom-left all a, bottom-right a b / c d.
  for (const int* px : {a, a, c, d}) put(px);
  for (const int* px : {b, b, d, c}) put(px);
  for (const int* px : {a, a, a, b}) put(px);
  for (const int* px : {a, a, c, d}) put(px);
  Image source(4, 4, PixelFormat::Rgba8, pixels);

  Image halved = resize_area(source, 2, 2);
  EXPECT_EQ(halved, Image(2, 2, PixelFormat::Rgba8,
                          {11, 22, 33, 255,  100, 0, 50, 64,  // (10+10+12+12)/4, (200+0+0+200)/4, (0+128+128+0)/4
                           10, 20, 30, 255,  56, 11, 42, 160}));  // (10+12+200+0)/4 = 55.5 rounds up
}

TEST(ResizeArea, FractionalCoverageWeighsByArea) {
  struct Case {
    Image source;
    std::uint32_t width, height;
    Image expected;
  } cases[] = {
      // 2 → 3: the middle target pixel covers a third of each source pixel.
      {gray(2, 1, {0, 90}), 3, 1, gray(3, 1, {0, 45, 90})},
      // 3 → 2: each target covers one and a half source pixels: (30 + 60/2) / 1.5 = 40.
      {gray(3, 1, {30, 60, 150}), 2, 1, gray(2, 1, {40, 120})},
      // 1 → 4 × 3: enlarging a single pixel repeats it.
      {gray(1, 1, {77}), 4, 3, gray(4, 3, {77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77})},
      // 3 × 3 → 2 × 2: the corner target covers 1 + 0.5 + 0.5 + 0.25 of the source pixels.
      {gray(3, 3, {90, 0, 0, 0, 0, 0, 0, 0, 0}), 2, 2, gray(2, 2, {40, 0, 0, 0})},
      // 4 × 1 → 1 × 2: shrinking one axis while enlarging the other.
      {gray(4, 1, {1, 2, 3, 4}), 1, 2, gray(1, 2, {3, 3})},  // 2.5 rounds half up
  };
  for (const auto& c : cases) EXPECT_EQ(resize_area(c.source, c.width, c.height), c.expected) << c.width << "x" << c.height;
}

// The definition, pixel by pixel in two dimensions: the overlap of source pixel (i, j) with
// target pixel (x, y) weighs its samples. Along an axis a source pixel is `target` units long and
// a target pixel `source` units, so the weights under one target pixel add up to sw × sh.
Image reference_resize(const Image& source, std::uint32_t width, std::uint32_t height) {
  std::uint64_t sw = source.width(), sh = source.height();
  std::size_t n = channels(source.format());
  auto overlap = [](std::uint64_t i, std::uint64_t t, std::uint64_t src, std::uint64_t dst) -> std::uint64_t {
    std::uint64_t lo = std::max(i * dst, t * src), hi = std::min((i + 1) * dst, (t + 1) * src);
    return hi > lo ? hi - lo : 0;
  };
  Image out(width, height, source.format());
  for (std::uint64_t y = 0; y < height; ++y) {
    for (std::uint64_t x = 0; x < width; ++x) {
      for (std::size_t c = 0; c < n; ++c) {
        std::uint64_t sum = 0;
        for (std::uint64_t j = y * sh / height; j < sh && j * height < (y + 1) * sh; ++j) {
          for (std::uint64_t i = x * sw / width; i < sw && i * width < (x + 1) * sw; ++i) {
            sum += overlap(i, x, sw, width) * overlap(j, y, sh, height) * source.pixels()[(j * sw + i) * n + c];
          }
        }
        std::uint64_t area = sw * sh;
        out.row(static_cast<std::uint32_t>(y))[x * n + c] = static_cast<std::uint8_t>((2 * sum + area) / (2 * area));
      }
    }
  }
  return out;
}

TEST(ResizeArea, MatchesTheDefinitionOnUnevenSizes) {
  struct Case {
    std::uint32_t sw, sh, dw, dh;
    PixelFormat format;
  } cases[] = {
      {301, 203, 97, 61, PixelFormat::Rgba8},     // shrinking by uneven factors, odd row spans
      {301, 203, 97, 61, PixelFormat::Rgb8},
      {50, 30, 333, 211, PixelFormat::GrayAlpha8},  // enlarging
      {640, 7, 320, 320, PixelFormat::Gray8},      // shrinking across, enlarging down
  };
  for (bool baseline : {false, true}) {
    std::optional<util::BaselineCpuScope> portable;
    if (baseline) portable.emplace();
    for (const auto& c : cases) {
      Image source = testing::patterned(c.sw, c.sh, c.format);
      EXPECT_EQ(resize_area(source, c.dw, c.dh), reference_resize(source, c.dw, c.dh))
          << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh << (baseline ? ", baseline kernels" : "");
    }
  }
}

TEST(ResizeArea, SumsThatOutgrowThirtyTwoBitsStayExact) {
  // All samples 255: a sum that wrapped at 2^32 would no longer average to 255. The first image
  // outgrows 32 bits across and down together (4099 × 4111 × 255 > 2^32), the second down alone.
  struct Case {
    std::uint32_t sw, sh, dw, dh;
  } cases[] = {{4099, 4111, 313, 307}, {1, 16'843'021, 1, 320}};
  for (const auto& c : cases) {
    Image source(c.sw, c.sh, PixelFormat::Gray8, std::vector<std::uint8_t>(std::size_t{c.sw} * c.sh, 255));
    Image resized = resize_area(source, c.dw, c.dh);
    EXPECT_EQ(resized, Image(c.dw, c.dh, PixelFormat::Gray8, std::vector<std::uint8_t>(std::size_t{c.dw} * c.dh, 255)))
        << c.sw << "x" << c.sh;
  }
}

TEST(ResizeArea, KeepsThePixelFormatAndTheSameSizeIsUnchanged) {
  for (PixelFormat format : testing::kAllFormats) {
    Image source = testing::patterned(9, 7, format);
    EXPECT_EQ(resize_area(source, 9, 7), source);
    Image resized = resize_area(source, 4, 11);
    EXPECT_EQ(resized.format(), format);
    EXPECT_EQ(resized.width(), 4u);
    EXPECT_EQ(resized.height(), 11u);
  }
}

TEST(ResizeArea, EmptySourceOrTargetIsABrokenInvariant) {
  EXPECT_THROW(resize_area(Image(0, 3, PixelFormat::Rgb8), 1, 1), Crash);
  EXPECT_THROW(resize_area(Image(2, 2, PixelFormat::Rgb8), 0, 1), Crash);
}

}  // namespace
}  // namespace quorbin::image
