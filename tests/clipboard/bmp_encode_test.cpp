#include <gtest/gtest.h>

#include <cstring>

#include "clipboard/bmp_encode.hpp"
#include "image/bmp.hpp"
#include "os/win32/gdi.hpp"

namespace quorbin::clipboard {
namespace {

using image::Image;
using image::PixelFormat;

Image patterned(std::uint32_t width, std::uint32_t height, PixelFormat format) {
  Image out(width, height, format);
  for (std::size_t i = 0; i < out.pixels().size(); ++i) out.pixels()[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return out;
}

os::BITMAPINFOHEADER info_header(const std::string& bmp) {
  os::BITMAPINFOHEADER header{};
  std::memcpy(&header, bmp.data() + BMP_FILE_HEADER_SIZE, sizeof header);
  return header;
}

TEST(BmpEncode, RgbAndRgbaComeBackThroughTheDecoderAtEitherDepth) {
  for (PixelFormat format : {PixelFormat::Rgb8, PixelFormat::Rgba8}) {
    for (OpaqueDepth depth : {OpaqueDepth::Bits24, OpaqueDepth::Bits32}) {
      for (std::uint32_t width : {1u, 2u, 3u, 5u}) {
        Image original = patterned(width, 3, format);
        auto bmp = encode_bmp(original, depth);
        ASSERT_TRUE(bmp.has_value()) << bmp.error().message;
        bool wide = format == PixelFormat::Rgba8 || depth == OpaqueDepth::Bits32;
        EXPECT_EQ(info_header(*bmp).biBitCount, wide ? 32 : 24);
        auto decoded = image::decode_bmp(*bmp);
        ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
        EXPECT_EQ(*decoded, original) << "width " << width << " bits " << info_header(*bmp).biBitCount;
      }
    }
  }
}

TEST(BmpEncode, RowsAreStoredBottomUpAsBgrWithZeroPadding) {
  Image picture(2, 2, PixelFormat::Rgb8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  struct Case {
    OpaqueDepth depth;
    std::string pixels;
  } cases[] = {
      {OpaqueDepth::Bits24, std::string("\x09\x08\x07\x0C\x0B\x0A\x00\x00\x03\x02\x01\x06\x05\x04\x00\x00", 16)},
      {OpaqueDepth::Bits32, std::string("\x09\x08\x07\x00\x0C\x0B\x0A\x00\x03\x02\x01\x00\x06\x05\x04\x00", 16)},
  };
  for (const auto& c : cases) {
    std::string bmp = *encode_bmp(picture, c.depth);
    std::uint32_t offset = 0;
    std::memcpy(&offset, bmp.data() + 10, sizeof offset);
    EXPECT_EQ(bmp.substr(offset), c.pixels);
    EXPECT_EQ(info_header(bmp).biSizeImage, c.pixels.size());
  }
}

TEST(BmpEncode, GreyBecomesThreeEqualSamples) {
  Image grey(3, 1, PixelFormat::Gray8, {10, 20, 30});
  for (OpaqueDepth depth : {OpaqueDepth::Bits24, OpaqueDepth::Bits32}) {
    auto decoded = image::decode_bmp(*encode_bmp(grey, depth));
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
    EXPECT_EQ(*decoded, Image(3, 1, PixelFormat::Rgb8, {10, 10, 10, 20, 20, 20, 30, 30, 30}));
  }
}

}  // namespace
}  // namespace quorbin::clipboard
