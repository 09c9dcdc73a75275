#include <gtest/gtest.h>
#include <webp/decode.h>

#include <limits>

#include "image/sample_images.hpp"
#include "image/webp.hpp"
#include "store/thumbnail.hpp"

namespace quorbin::store {
namespace {

using image::Image;
using image::PixelFormat;

// Decodes a thumbnail, first checking that it is a plain lossless WebP file (a VP8L chunk right
// after the RIFF header, and libwebp's own verdict).
Image decode_lossless(const std::string& webp) {
  EXPECT_EQ(webp.substr(0, 4), "RIFF");
  EXPECT_EQ(webp.substr(8, 8), "WEBPVP8L");
  WebPBitstreamFeatures features{};
  EXPECT_EQ(WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &features), VP8_STATUS_OK);
  EXPECT_EQ(features.format, 2);  // lossless
  auto decoded = image::decode_webp(webp);
  EXPECT_TRUE(decoded.has_value()) << decoded.error().message;
  return decoded.value_or(Image(0, 0, PixelFormat::Rgb8));
}

TEST(Thumbnail, SizesFitTheBoxAndSmallImagesAreEnlarged) {
  struct Case {
    std::uint32_t width, height, thumb_width, thumb_height;
  } cases[] = {
      {640, 480, 320, 240}, {100, 50, 320, 160}, {1, 1000, 1, 320}, {3000, 1, 320, 1},
      {333, 100, 320, 96},  {320, 320, 320, 320}, {1, 1, 320, 320},
  };
  for (const auto& c : cases) {
    auto thumbnail = make_thumbnail(image::testing::patterned(c.width, c.height, PixelFormat::Rgb8));
    ASSERT_TRUE(thumbnail.has_value()) << c.width << "x" << c.height;
    Image decoded = decode_lossless(*thumbnail);
    EXPECT_EQ(decoded.width(), c.thumb_width) << c.width << "x" << c.height;
    EXPECT_EQ(decoded.height(), c.thumb_height) << c.width << "x" << c.height;
  }
}

TEST(Thumbnail, SizeRoundsHalvesAwayFromZeroAndNeverGoesBelowOne) {
  constexpr std::uint32_t u32_max = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    std::uint32_t width, height;
    ThumbnailSize size;
  } cases[] = {
      {640, 5, {320, 3}},  // 2.5 → 3, where rounding halves to even would give 2
      {640, 3, {320, 2}},  // 1.5 → 2
      {1, 1000, {1, 320}},  // 0.32 → 0, raised to 1
      {u32_max, 1, {320, 1}},
      {1, u32_max, {1, 320}},
      {0, 5, {1, 320}},  // a zero side: its own ratio is infinite, so the other one decides
      {0, 0, {1, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(thumbnail_size(c.width, c.height), c.size) << c.width << "x" << c.height;
}

TEST(Thumbnail, EachPixelIsTheExactMeanOfTheAreaUnderIt) {
  // 640 × 640 halves to 320 × 320: each thumbnail pixel covers one 2 × 2 block of the source.
  Image source = image::testing::patterned(640, 640, PixelFormat::Rgba8);
  Image thumbnail = decode_lossless(*make_thumbnail(source));
  ASSERT_EQ(thumbnail.format(), PixelFormat::Rgba8);
  for (std::uint32_t y = 0; y < 320; ++y) {
    for (std::uint32_t x = 0; x < 320; ++x) {
      for (std::size_t c = 0; c < 4; ++c) {
        unsigned sum = source.row(2 * y)[8 * x + c] + source.row(2 * y)[8 * x + 4 + c] + source.row(2 * y + 1)[8 * x + c] +
                       source.row(2 * y + 1)[8 * x + 4 + c];
        ASSERT_EQ(thumbnail.row(y)[4 * x + c], (sum + 2) / 4) << x << "," << y << " channel " << c;
      }
    }
  }
}

TEST(Thumbnail, KeepsThePixelFormat) {
  struct Case {
    PixelFormat source, decoded;
  } cases[] = {
      {PixelFormat::Rgb8, PixelFormat::Rgb8},
      {PixelFormat::Rgba8, PixelFormat::Rgba8},
      {PixelFormat::Gray8, PixelFormat::Rgb8},  // WebP holds gray as RGB
      {PixelFormat::GrayAlpha8, PixelFormat::Rgba8},
  };
  for (const auto& c : cases) {
    Image thumbnail = decode_lossless(*make_thumbnail(image::testing::patterned(640, 320, c.source)));
    EXPECT_EQ(thumbnail.format(), c.decoded);
    if (c.source == PixelFormat::Gray8 || c.source == PixelFormat::GrayAlpha8) {
      std::size_t n = image::channels(c.decoded);
      for (std::size_t i = 0; i < thumbnail.pixels().size(); i += n) {
        ASSERT_EQ(thumbnail.pixels()[i], thumbnail.pixels()[i + 1]);
        ASSERT_EQ(thumbnail.pixels()[i], thumbnail.pixels()[i + 2]);
      }
    }
  }
}

TEST(Thumbnail, AnEmptyImageHasNone) {
  EXPECT_FALSE(make_thumbnail(Image(0, 10, PixelFormat::Rgb8)).has_value());
  EXPECT_FALSE(make_thumbnail(Image(10, 0, PixelFormat::Rgba8)).has_value());
}

TEST(ThumbnailError, DisplayTexts) {
  using Kind = ThumbnailError::Kind;
  struct Case {
    ThumbnailError error;
    const char* text;
  } cases[] = {
      {{Kind::Decode, "unsupported image format"}, "decode image: unsupported image format"},
      {{Kind::Encode, ""}, "encode thumbnail (WebP)"},
      {{Kind::InvalidUuid, "invalid length"}, "invalid uuid: invalid length"},
      {{Kind::Write, "Permission denied"}, "write thumbnail file: Permission denied"},
      {{Kind::Sql, "database is locked"}, "sql update thumbnail_path: database is locked"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.message(), c.text);
}

}  // namespace
}  // namespace quorbin::store
