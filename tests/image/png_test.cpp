#include <gtest/gtest.h>
#include <png.h>

#include "image/decode.hpp"
#include "image/png.hpp"
#include "image/sample_images.hpp"

namespace quorbin::image {
namespace {

using testing::kAllFormats;
using testing::patterned;

void put_u32_be(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The CRC-32 that PNG chunks carry, bit by bit.
std::uint32_t crc32_of(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (char ch : bytes) {
    crc ^= static_cast<std::uint8_t>(ch);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

void put_chunk(std::string& out, std::string_view type, std::string_view body) {
  put_u32_be(out, static_cast<std::uint32_t>(body.size()));
  std::string typed = std::string(type) + std::string(body);
  out += typed;
  put_u32_be(out, crc32_of(typed));
}

// A well-formed signature and IHDR for an 8-bit RGB image of the given size, then the start of a
// compressed stream that is nowhere near enough for those pixels.
std::string png_header_only(std::uint32_t width, std::uint32_t height) {
  std::string ihdr;
  put_u32_be(ihdr, width);
  put_u32_be(ihdr, height);
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  std::string out = "\x89PNG\r\n\x1A\n";
  put_chunk(out, "IHDR", ihdr);
  put_chunk(out, "IDAT", "\x78\x9C");
  put_chunk(out, "IEND", "");
  return out;
}

TEST(Png, RoundTripsEveryPixelFormat) {
  for (PixelFormat format : kAllFormats) {
    Image original = patterned(17, 9, format);
    auto encoded = encode_png(original);
    ASSERT_TRUE(encoded.has_value()) << encoded.error().message;
    EXPECT_EQ(detect_format(*encoded), ImageFormat::Png);
    auto decoded = decode_png(*encoded);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
    EXPECT_EQ(*decoded, original);
  }
}

TEST(Png, PaletteImagesDecodeToRgb) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 3;
  png.height = 2;
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = 2;
  const std::uint8_t colormap[] = {255, 0, 0, 0, 0, 255};
  const std::uint8_t indices[] = {0, 1, 0, 1, 1, 0};
  std::string file(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  png_alloc_size_t size = file.size();
  ASSERT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, indices, 3, colormap)) << png.message;
  file.resize(size);

  auto decoded = decode_png(file);
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
  std::vector<std::uint8_t> expected;
  for (std::uint8_t i : indices) expected.insert(expected.end(), colormap + i * 3, colormap + i * 3 + 3);
  EXPECT_EQ(*decoded, Image(3, 2, PixelFormat::Rgb8, expected));
}

TEST(Png, RefusesHugeDeclaredSizeBeforeDecoding) {
  std::string tiny = png_header_only(20'000, 20'000);
  ASSERT_LT(tiny.size(), 64u);
  auto decoded = decode_png(tiny);
  ASSERT_FALSE(decoded.has_value());
  EXPECT_EQ(decoded.error().message, "PNG decode failed: image of 20000×20000 pixels exceeds the limit of 100000000 pixels");
}

TEST(Png, RefusesTruncatedCorruptAndZeroSizedFiles) {
  std::string whole = *encode_png(patterned(40, 30, PixelFormat::Rgb8));
  testing::expect_cut_offs_refused(decode_png, whole, {8, 20, whole.size() / 2, whole.size() - 13}, "PNG decode failed: ");
  for (auto [width, height] : {std::pair{0u, 5u}, std::pair{5u, 0u}}) {
    auto decoded = decode_png(png_header_only(width, height));
    ASSERT_FALSE(decoded.has_value());
    EXPECT_TRUE(decoded.error().message.starts_with("PNG decode failed: ")) << decoded.error().message;
  }
  std::string damaged = whole;
  damaged[40] ^= 0x55;  // inside the image data: its checksum no longer matches
  EXPECT_FALSE(decode_png(damaged).has_value());
}

}  // namespace
}  // namespace quorbin::image
