#include <gtest/gtest.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include "image/decode.hpp"
#include "image/sample_images.hpp"
#include "image/webp.hpp"

namespace quorbin::image {
namespace {

using testing::patterned;
using testing::put_u32;

// The gray image as RGB (or RGBA), which is how WebP holds it.
Image as_color(const Image& gray) {
  bool alpha = gray.format() == PixelFormat::GrayAlpha8;
  std::vector<std::uint8_t> pixels;
  for (std::size_t i = 0; i < gray.pixels().size(); i += alpha ? 2 : 1) {
    pixels.insert(pixels.end(), 3, gray.pixels()[i]);
    if (alpha) pixels.push_back(gray.pixels()[i + 1]);
  }
  return Image(gray.width(), gray.height(), alpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8, pixels);
}

TEST(Webp, LosslessRoundTripsEveryPixelFormat) {
  for (PixelFormat format : testing::kAllFormats) {
    Image original = patterned(21, 13, format);
    if (format == PixelFormat::Rgba8) original.row(3)[7] = 0;  // a fully transparent pixel keeps its colour
    auto encoded = encode_webp_lossless(original);
    ASSERT_TRUE(encoded.has_value()) << encoded.error().message;
    EXPECT_EQ(encoded->substr(12, 4), "VP8L");
    auto decoded = decode(*encoded);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
    bool gray = format == PixelFormat::Gray8 || format == PixelFormat::GrayAlpha8;
    EXPECT_EQ(*decoded, gray ? as_color(original) : original);
  }
}

TEST(Webp, DecodesLossyFiles) {
  Image original(16, 16, PixelFormat::Rgb8);
  for (std::size_t i = 0; i < original.pixels().size(); i += 3) {
    original.pixels()[i] = 200;
    original.pixels()[i + 1] = 120;
    original.pixels()[i + 2] = 40;
  }
  std::uint8_t* out = nullptr;
  std::size_t size = WebPEncodeRGB(original.pixels().data(), 16, 16, 48, 90, &out);
  ASSERT_GT(size, 0u);
  std::string file(reinterpret_cast<char*>(out), size);
  WebPFree(out);
  EXPECT_EQ(file.substr(12, 4), "VP8 ");

  auto decoded = decode_webp(file);
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
  ASSERT_EQ(decoded->format(), PixelFormat::Rgb8);
  ASSERT_EQ(decoded->width(), 16u);
  for (std::size_t i = 0; i < decoded->pixels().size(); ++i) {
    EXPECT_NEAR(decoded->pixels()[i], original.pixels()[i], 4) << i;
  }
}

// A lossless bitstream header declaring the size, with no image data behind it.
std::string vp8l_header_only(std::uint32_t width, std::uint32_t height) {
  std::string bits;
  std::uint32_t packed = (width - 1) | (height - 1) << 14;  // then alpha 0, version 0
  bits.push_back('\x2F');
  put_u32(bits, packed);
  bits += std::string(7, '\0');
  std::string out = "RIFF";
  put_u32(out, static_cast<std::uint32_t>(4 + 8 + bits.size()));
  out += "WEBPVP8L";
  put_u32(out, static_cast<std::uint32_t>(bits.size()));
  return out + bits;
}

TEST(Webp, RefusesHugeDeclaredSizeBeforeDecoding) {
  // 14 bits a side is WebP's own bound; 16000 × 16000 is still 2.5 times our limit.
  std::string tiny = vp8l_header_only(16'000, 16'000);
  WebPBitstreamFeatures features{};
  ASSERT_EQ(WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(tiny.data()), tiny.size(), &features), VP8_STATUS_OK);
  ASSERT_EQ(features.width, 16'000);
  auto decoded = decode_webp(tiny);
  ASSERT_FALSE(decoded.has_value());
  EXPECT_EQ(decoded.error().message, "WebP decode failed: image of 16000×16000 pixels exceeds the limit of 100000000 pixels");
}

TEST(Webp, RefusesTruncatedFiles) {
  std::string whole = *encode_webp_lossless(patterned(50, 40, PixelFormat::Rgb8));
  testing::expect_cut_offs_refused(decode_webp, whole, {12, 24, whole.size() / 2, whole.size() - 1}, "WebP decode failed: ");
}

TEST(Webp, EncodingRefusesSidesBeyondWebpBounds) {
  auto encoded = encode_webp_lossless(Image(16'384, 1, PixelFormat::Rgb8));
  ASSERT_FALSE(encoded.has_value());
  EXPECT_EQ(encoded.error().message, "WebP encode failed: width and height must lie between 1 and 16383");
  EXPECT_FALSE(encode_webp_lossless(Image(0, 5, PixelFormat::Rgb8)).has_value());
}

}  // namespace
}  // namespace quorbin::image
