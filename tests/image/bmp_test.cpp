#include <gtest/gtest.h>

#include "image/bmp.hpp"
#include "image/decode.hpp"
#include "image/sample_images.hpp"

namespace quorbin::image {
namespace {

using testing::put_u16;
using testing::put_u32;

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kBitfields = 3;

// Everything a DIB is made of, written out independently of the decoder.
struct Dib {
  std::uint32_t header_size = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative: top-down
  std::uint16_t bits = 24;
  std::uint32_t compression = kRgb;
  std::vector<std::uint32_t> masks = {};    // after a 40-byte header, inside a V4/V5 one
  std::vector<std::uint32_t> palette = {};  // 0xRRGGBB
  std::uint32_t colors_used = 0;
  std::string pixels = {};  // the stored rows, padding included

  std::string bytes() const {
    std::string out;
    put_u32(out, header_size);
    put_u32(out, static_cast<std::uint32_t>(width));
    put_u32(out, static_cast<std::uint32_t>(height));
    put_u16(out, 1);
    put_u16(out, bits);
    put_u32(out, compression);
    put_u32(out, static_cast<std::uint32_t>(pixels.size()));
    put_u32(out, 2835);
    put_u32(out, 2835);
    put_u32(out, colors_used);
    put_u32(out, 0);
    for (std::uint32_t mask : masks) put_u32(out, mask);
    out.resize(std::max<std::size_t>(out.size(), header_size), '\0');
    for (std::uint32_t rgb : palette) put_u32(out, rgb);  // RGBQUAD: B, G, R, 0
    return out + pixels;
  }
};

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

Image rgb(std::uint32_t width, std::uint32_t height, std::initializer_list<int> samples) {
  return Image(width, height, PixelFormat::Rgb8, std::vector<std::uint8_t>(samples.begin(), samples.end()));
}

Image rgba(std::uint32_t width, std::uint32_t height, std::initializer_list<int> samples) {
  return Image(width, height, PixelFormat::Rgba8, std::vector<std::uint8_t>(samples.begin(), samples.end()));
}

TEST(Dib, DecodesEachSupportedLayout) {
  struct Case {
    const char* name;
    Dib dib;
    Image expected;
  } cases[] = {
      {"24-bit bottom-up with row padding",
       {.width = 3, .height = 2, .bits = 24,
        .pixels = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0})},
       rgb(3, 2, {13, 12, 11, 16, 15, 14, 19, 18, 17, 3, 2, 1, 6, 5, 4, 9, 8, 7})},
      {"24-bit top-down",
       {.width = 1, .height = -2, .bits = 24, .pixels = bytes({1, 2, 3, 0, 4, 5, 6, 0})},
       rgb(1, 2, {3, 2, 1, 6, 5, 4})},
      {"32-bit BI_BITFIELDS with red in the low byte",
       {.width = 2, .height = 1, .bits = 32, .compression = kBitfields, .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
        .pixels = bytes({10, 20, 30, 99, 40, 50, 60, 99})},
       rgb(2, 1, {10, 20, 30, 40, 50, 60})},
      {"V5 32-bit BI_BITFIELDS with an alpha mask",
       {.header_size = 124, .width = 2, .height = 1, .bits = 32, .compression = kBitfields,
        .masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, .pixels = bytes({3, 2, 1, 128, 6, 5, 4, 0})},
       rgba(2, 1, {1, 2, 3, 128, 4, 5, 6, 0})},
      {"V4 32-bit BI_BITFIELDS whose alpha is zero everywhere is opaque",
       {.header_size = 108, .width = 1, .height = 1, .bits = 32, .compression = kBitfields,
        .masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, .pixels = bytes({3, 2, 1, 0})},
       rgb(1, 1, {1, 2, 3})},
      {"32-bit BI_RGB with zero fourth bytes",
       {.width = 2, .height = 1, .bits = 32, .pixels = bytes({3, 2, 1, 0, 6, 5, 4, 0})},
       rgb(2, 1, {1, 2, 3, 4, 5, 6})},
      {"32-bit BI_RGB with alpha in the fourth byte",
       {.width = 2, .height = 1, .bits = 32, .pixels = bytes({3, 2, 1, 255, 6, 5, 4, 0})},
       rgba(2, 1, {1, 2, 3, 255, 4, 5, 6, 0})},
      {"16-bit BI_RGB is 5-5-5",
       {.width = 2, .height = 1, .bits = 16, .pixels = bytes({0x00, 0x7C, 0x10, 0x00})},
       rgb(2, 1, {255, 0, 0, 0, 0, 132})},  // blue 16 of 31 → 132
      {"V4 16-bit BI_BITFIELDS whose wide alpha rounds to zero at 8 bits is opaque",
       {.header_size = 108, .width = 1, .height = 1, .bits = 16, .compression = kBitfields,
        .masks = {0x8000, 0x4000, 0x2000, 0x1FFF}, .pixels = bytes({0x01, 0xE0, 0, 0})},
       rgb(1, 1, {255, 255, 255})},
      {"16-bit BI_BITFIELDS 5-6-5",
       {.width = 2, .height = 1, .bits = 16, .compression = kBitfields, .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = bytes({0x00, 0x04, 0xFF, 0xFF})},
       rgb(2, 1, {0, 130, 0, 255, 255, 255})},  // green 32 of 63 → 130
      {"8-bit with a short colour table",
       {.width = 3, .height = 1, .bits = 8, .palette = {0xFF0000, 0x00FF00, 0x123456}, .colors_used = 3,
        .pixels = bytes({2, 0, 1, 0})},
       rgb(3, 1, {0x12, 0x34, 0x56, 255, 0, 0, 0, 255, 0})},
      {"4-bit, high nibble first",
       {.width = 3, .height = 1, .bits = 4, .palette = {0, 0x0000FF, 0x00FF00, 0xFF0000}, .colors_used = 4,
        .pixels = bytes({0x12, 0x30, 0, 0})},
       rgb(3, 1, {0, 0, 255, 0, 255, 0, 255, 0, 0})},
      {"1-bit, most significant bit first, across a byte",
       {.width = 10, .height = 1, .bits = 1, .palette = {0x000000, 0xFFFFFF}, .pixels = bytes({0b10100000, 0b01000000, 0, 0})},
       rgb(10, 1, {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255})},
  };
  for (const auto& c : cases) {
    auto decoded = decode_dib(c.dib.bytes());
    ASSERT_TRUE(decoded.has_value()) << c.name << ": " << decoded.error().message;
    EXPECT_EQ(*decoded, c.expected) << c.name;
  }
}

// A file header in front of the DIB; the pixels may start later than the headers end.
std::string bmp_file(const Dib& dib, std::size_t gap) {
  std::string body = dib.bytes();
  std::size_t headers = body.size() - dib.pixels.size();
  body.insert(headers, gap, '\x77');
  std::string out = "BM";
  put_u32(out, static_cast<std::uint32_t>(14 + body.size()));
  put_u32(out, 0);
  put_u32(out, static_cast<std::uint32_t>(14 + headers + gap));
  return out + body;
}

TEST(Bmp, FileHeaderLocatesThePixels) {
  Dib dib{.width = 2, .height = 2, .bits = 8, .palette = {0x102030, 0x405060}, .colors_used = 2,
          .pixels = bytes({0, 1, 0, 0, 1, 1, 0, 0})};
  std::string file = bmp_file(dib, 6);
  EXPECT_EQ(detect_format(file), ImageFormat::Bmp);
  auto decoded = decode(file);
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
  EXPECT_EQ(*decoded, rgb(2, 2, {0x40, 0x50, 0x60, 0x40, 0x50, 0x60, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60}));
}

// 32 bits, BI_RGB, as GetDIBits hands over a screen bitmap: each pixel B, G, R, then `fourth`.
Dib screen_dib(const Image& picture, bool top_down, std::uint8_t fourth) {
  Dib dib{.width = static_cast<std::int32_t>(picture.width()), .height = static_cast<std::int32_t>(picture.height()),
          .bits = 32};
  if (top_down) dib.height = -dib.height;
  for (std::uint32_t i = 0; i < picture.height(); ++i) {
    std::uint32_t y = top_down ? i : picture.height() - 1 - i;
    for (std::uint32_t x = 0; x < picture.width(); ++x) {
      auto px = picture.row(y).subspan(x * 3, 3);
      dib.pixels += bytes({px[2], px[1], px[0], fourth});
    }
  }
  return dib;
}

TEST(Bmp, DecodesAFileAsTheClipboardReaderAssemblesIt) {
  for (std::uint32_t width : {1u, 2u, 5u}) {
    for (bool top_down : {false, true}) {
      Image original = testing::patterned(width, 3, PixelFormat::Rgb8);
      auto decoded = decode_bmp(bmp_file(screen_dib(original, top_down, 0), 0));
      ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
      EXPECT_EQ(*decoded, original) << width << (top_down ? " top-down" : " bottom-up");
    }
  }
}

TEST(Bmp, AlphaInTheLastStoredRowMakesTheWholeImageRgba) {
  Image colours = testing::patterned(3, 4, PixelFormat::Rgb8);
  Dib dib = screen_dib(colours, false, 0);
  dib.pixels[dib.pixels.size() - 1] = static_cast<char>(200);  // the picture's top right pixel
  auto decoded = decode_bmp(bmp_file(dib, 0));
  ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
  Image expected(3, 4, PixelFormat::Rgba8);
  for (std::uint32_t y = 0; y < 4; ++y) {
    for (std::uint32_t x = 0; x < 3; ++x) {
      for (std::size_t c = 0; c < 3; ++c) expected.row(y)[x * 4 + c] = colours.row(y)[x * 3 + c];
    }
  }
  expected.row(0)[2 * 4 + 3] = 200;
  EXPECT_EQ(*decoded, expected);
}

TEST(Dib, RefusesMalformedAndOversizedInput) {
  Dib good{.width = 3, .height = 2, .bits = 24, .pixels = std::string(24, '\0')};
  auto with = [&](auto change) {
    Dib dib = good;
    change(dib);
    return dib.bytes();
  };
  struct Case {
    std::string data;
    const char* error;
  } cases[] = {
      {good.bytes().substr(0, good.bytes().size() - 1), "DIB decode failed: truncated pixel data (23 bytes of 24)"},
      {good.bytes().substr(0, 20), "DIB decode failed: truncated info header"},
      {"", "DIB decode failed: truncated info header"},
      {with([](Dib& d) { d.width = 20'000, d.height = 20'000; }),
       "DIB decode failed: image of 20000×20000 pixels exceeds the limit of 100000000 pixels"},
      {with([](Dib& d) { d.width = 20'000, d.height = -20'000; }),
       "DIB decode failed: image of 20000×20000 pixels exceeds the limit of 100000000 pixels"},
      {with([](Dib& d) { d.width = 0; }), "DIB decode failed: image has a zero or negative side (0×2)"},
      {with([](Dib& d) { d.height = 0; }), "DIB decode failed: image has a zero or negative side (3×0)"},
      {with([](Dib& d) { d.width = -3; }), "DIB decode failed: image has a zero or negative side (-3×2)"},
      {with([](Dib& d) { d.compression = kRle8, d.bits = 8; }), "DIB decode failed: unsupported compression 1"},
      {with([](Dib& d) { d.bits = 2; }), "DIB decode failed: unsupported bit depth 2 for BI_RGB"},
      {with([](Dib& d) { d.compression = kBitfields, d.masks = {1, 2, 4}; }),
       "DIB decode failed: unsupported bit depth 24 for BI_BITFIELDS"},
      {with([](Dib& d) { d.header_size = 12; }), "DIB decode failed: unsupported info header size 12"},
      {with([](Dib& d) { d.bits = 8, d.colors_used = 200, d.pixels = std::string(8, 0); }), "DIB decode failed: truncated colour table"},
      {with([](Dib& d) { d.bits = 8, d.colors_used = 257; }),
       "DIB decode failed: colour table of 257 entries for 8 bits per pixel"},
      {with([](Dib& d) { d.bits = 8, d.colors_used = 1, d.palette = {0}, d.pixels = bytes({0, 0, 1, 0, 0, 0, 0, 0}); }),
       "DIB decode failed: colour index 1 outside the table of 1 entries"},
  };
  for (const auto& c : cases) {
    auto decoded = decode_dib(c.data);
    ASSERT_FALSE(decoded.has_value()) << c.error;
    EXPECT_EQ(decoded.error().message, c.error);
  }
}

TEST(Bmp, RefusesBadFileHeaders) {
  Dib dib{.width = 1, .height = 1, .bits = 24, .pixels = std::string(4, '\0')};
  std::string file = bmp_file(dib, 0);
  auto offset_to = [&](std::uint32_t offset) {
    std::string out = file;
    std::string field;
    put_u32(field, offset);
    out.replace(10, 4, field);
    return out;
  };
  struct Case {
    std::string data;
    const char* error;
  } cases[] = {
      {file.substr(0, 10), "BMP decode failed: truncated file header"},
      {offset_to(20), "BMP decode failed: pixel data offset lies inside the headers"},
      {offset_to(4), "BMP decode failed: pixel data offset lies inside the headers"},
      {offset_to(static_cast<std::uint32_t>(file.size() + 1)), "BMP decode failed: pixel data offset lies past the end of the data"},
      {offset_to(static_cast<std::uint32_t>(file.size() - 2)), "BMP decode failed: truncated pixel data (2 bytes of 4)"},
  };
  for (const auto& c : cases) {
    auto decoded = decode_bmp(c.data);
    ASSERT_FALSE(decoded.has_value()) << c.error;
    EXPECT_EQ(decoded.error().message, c.error);
  }
}

}  // namespace
}  // namespace quorbin::image
