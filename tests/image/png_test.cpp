#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "image/decode.hpp"
#include "image/png.hpp"
#include "image/png_chunks.hpp"
#include "image/png_plain.hpp"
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

Image rgb_image(std::initializer_list<int> samples) {
  return Image(2, 2, PixelFormat::Rgb8, std::vector<std::uint8_t>(samples.begin(), samples.end()));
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

const std::uint8_t kColormap[] = {255, 0, 0, 0, 0, 255};
const std::uint8_t kIndices[] = {0, 1, 0, 1, 1, 0};

// A 3×2 palette image, which our own reader leaves to libpng.
std::string palette_png() {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 3;
  png.height = 2;
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = 2;
  std::string file(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  png_alloc_size_t size = file.size();
  EXPECT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, kIndices, 3, kColormap)) << png.message;
  file.resize(size);
  return file;
}

Image palette_png_pixels() {
  std::vector<std::uint8_t> expected;
  for (std::uint8_t i : kIndices) expected.insert(expected.end(), kColormap + i * 3, kColormap + i * 3 + 3);
  return Image(3, 2, PixelFormat::Rgb8, expected);
}

TEST(Png, PaletteImagesDecodeToRgb) {
  auto decoded = decode_png(palette_png());
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
  EXPECT_EQ(*decoded, palette_png_pixels());
}

TEST(Png, RefusesAChunkThatClaimsMoreBytesThanTheFileHas) {
  // A valid IHDR, then a text chunk that claims almost two gibibytes: 44 bytes in all.
  std::string huge_text = png_header_only(1, 1).substr(0, 33);
  put_u32_be(huge_text, 0x7FFFFFF0);
  huge_text += "tEXtabc";
  ASSERT_EQ(huge_text.size(), 44u);
  // An image data chunk one byte longer than what follows it.
  std::string long_idat = palette_png();
  std::size_t idat = long_idat.find("IDAT") - 4;
  std::string grown;
  put_u32_be(grown, png_chunks::read_be32(long_idat, idat) + 1);
  long_idat.replace(idat, 4, grown);
  for (const std::string& file : {huge_text, long_idat}) {
    auto decoded = decode(file);
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error().message, "PNG decode failed: a chunk runs past the end of the data");
  }
}

TEST(Png, IgnoresWhatFollowsTheEndChunk) {
  std::string file = palette_png();
  put_u32_be(file, 0x7FFFFFF0);
  file += "tEXtabc";
  auto decoded = decode_png(file);
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
  EXPECT_EQ(*decoded, palette_png_pixels());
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

// libpng's own reading of a file, independent of ours.
Image libpng_decode(std::string_view file, PixelFormat format) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&png, file.data(), file.size())) << png.message;
  const png_uint_32 layouts[] = {PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB, PNG_FORMAT_RGBA};
  png.format = layouts[channels(format) - 1];
  Image out(png.width, png.height, format);
  EXPECT_TRUE(png_image_finish_read(&png, nullptr, out.pixels().data(), static_cast<png_int_32>(out.row_bytes()), nullptr))
      << png.message;
  return out;
}

TEST(PlainPng, ReadsOurOwnFilesAsLibpngDoes) {
  for (PixelFormat format : kAllFormats) {
    for (auto [width, height] : {std::pair{1u, 1u}, std::pair{17u, 9u}, std::pair{5u, 40u}}) {
      Image original = patterned(width, height, format);
      std::string file = *encode_png(original);
      auto plain = decode_plain_png(file);
      ASSERT_TRUE(plain.has_value()) << width << "x" << height << " format " << static_cast<int>(format);
      EXPECT_EQ(*plain, original);
      EXPECT_EQ(*plain, libpng_decode(file, format));
    }
  }
}

// An 8-bit RGB file of two rows of two pixels made here, chunk by chunk: `filters` gives each
// row's filter byte, the rows' bytes follow unchanged, and `extra` chunks go before the data.
struct Handmade {
  std::vector<std::uint8_t> filters = {0, 2};
  std::vector<std::pair<std::string, std::string>> extra = {};
  std::string trailing_stream = {};  // bytes inside IDAT after the zlib stream
  bool damage_crc = false;

  std::string bytes() const {
    std::string raw;
    for (std::size_t y = 0; y < 2; ++y) {
      raw.push_back(static_cast<char>(filters[y]));
      for (int i = 0; i < 6; ++i) raw.push_back(static_cast<char>(10 * (y + 1) + i));
    }
    std::string packed(compressBound(raw.size()), '\0');
    uLongf size = packed.size();
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                       raw.size()),
              Z_OK);
    packed.resize(size);
    std::string ihdr;
    put_u32_be(ihdr, 2);
    put_u32_be(ihdr, 2);
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    std::string out = "\x89PNG\r\n\x1A\n";
    put_chunk(out, "IHDR", ihdr);
    for (const auto& [type, body] : extra) put_chunk(out, type, body);
    put_chunk(out, "IDAT", packed + trailing_stream);
    if (damage_crc) out[out.size() - 1] ^= 0x01;
    put_chunk(out, "IEND", "");
    return out;
  }
};

TEST(PlainPng, TakesNoneAndUpAndLeavesTheRestToLibpng) {
  // Row 0 (None): 10..15; row 1 holds 20..25, as such or added to row 0 by Up.
  Image none_up = rgb_image({10, 11, 12, 13, 14, 15, 30, 32, 34, 36, 38, 40});
  Image up_first = rgb_image({10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25});
  struct Case {
    const char* name;
    Handmade file;
    std::optional<Image> plain;  // none: left to libpng
  } cases[] = {
      {"None, then Up", {}, none_up},
      {"Up on the first row adds zeros", {.filters = {2, 0}}, up_first},
      {"Sub", {.filters = {0, 1}}, std::nullopt},
      {"Paeth", {.filters = {4, 2}}, std::nullopt},
      {"sRGB and the sRGB gamma", {.extra = {{"sRGB", "\x00"}, {"gAMA", std::string("\x00\x00\xB1\x8F", 4)}}}, none_up},
      {"another gamma", {.extra = {{"gAMA", std::string("\x00\x01\x86\xA0", 4)}}}, std::nullopt},
      {"transparency", {.extra = {{"tRNS", std::string(6, '\0')}}}, std::nullopt},
      {"data after the stream", {.trailing_stream = "xyz"}, std::nullopt},
      {"a damaged checksum", {.damage_crc = true}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string file = c.file.bytes();
    auto plain = decode_plain_png(file);
    EXPECT_EQ(plain, c.plain) << c.name;
    if (c.file.damage_crc) {
      EXPECT_FALSE(decode_png(file).has_value()) << c.name;
    } else if (!c.plain) {
      auto decoded = decode_png(file);
      ASSERT_TRUE(decoded.has_value()) << c.name << ": " << decoded.error().message;
      EXPECT_EQ(*decoded, libpng_decode(file, decoded->format())) << c.name;
    }
  }
}

}  // namespace
}  // namespace quorbin::image
