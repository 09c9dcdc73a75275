#include <gtest/gtest.h>

#include "image/decode.hpp"
#include "image/png.hpp"
#include "image/sample_images.hpp"
#include "image/webp.hpp"

namespace quorbin::image {
namespace {

using namespace std::string_literals;

TEST(DetectFormat, RecognisesTheFourSignaturesOnly) {
  struct Case {
    std::string bytes;
    std::optional<ImageFormat> format;
  } cases[] = {
      {"\x89PNG\r\n\x1A\n\0\0"s, ImageFormat::Png},
      {"\xFF\xD8\xFF\xE0", ImageFormat::Jpeg},
      {"RIFF\x10\0\0\0WEBPVP8L"s, ImageFormat::Webp},
      {"BM\x3A\0\0\0"s, ImageFormat::Bmp},
      {"RIFF\x10\0\0\0WAVEfmt "s, std::nullopt},  // a RIFF file of another kind
      {"GIF89a\x01\0\x01\0"s, std::nullopt},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", std::nullopt},
      {"\x89PN", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(detect_format(c.bytes), c.format) << c.bytes;
}

TEST(Decode, RefusesFormatsOutsideTheFour) {
  // A whole one-pixel GIF.
  const std::string gif =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x01\x00\x00\x00\x00,"
      "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;"s;
  for (std::string_view data : {std::string_view(gif), std::string_view(""), std::string_view("just some text")}) {
    auto decoded = decode(data);
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error().message, "unsupported image format (expected PNG, JPEG, WebP or BMP)");
  }
}

TEST(Decode, DispatchesBySignature) {
  Image original = testing::patterned(6, 4, PixelFormat::Rgba8);
  for (auto encode : {encode_png, encode_webp_lossless}) {
    auto decoded = decode(*encode(original));
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
    EXPECT_EQ(*decoded, original);
  }
}

}  // namespace
}  // namespace quorbin::image
