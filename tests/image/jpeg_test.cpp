#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

#include "image/decode.hpp"
#include "image/jpeg.hpp"
#include "image/sample_images.hpp"

namespace quorbin::image {
namespace {

using testing::patterned;

// Encodes with libjpeg at high quality; JPEG has no encoder of ours to test with. Gray8 is written
// as grayscale, Rgb8 as colour, and the four samples of Rgba8 are taken for C, M, Y and K.
std::string encode_jpeg(const Image& image) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = image.width();
  info.image_height = image.height();
  info.input_components = static_cast<int>(channels(image.format()));
  info.in_color_space = image.format() == PixelFormat::Gray8 ? JCS_GRAYSCALE
                        : image.format() == PixelFormat::Rgb8 ? JCS_RGB
                                                              : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 98, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<std::uint8_t*>(image.row(info.next_scanline).data());
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string out(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return out;
}

// A smooth picture, which JPEG keeps close at high quality.
Image smooth(std::uint32_t width, std::uint32_t height, PixelFormat format) {
  Image out(width, height, format);
  std::size_t n = channels(format);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      for (std::size_t c = 0; c < n; ++c) out.row(y)[x * n + c] = static_cast<std::uint8_t>(20 + x * 3 + y * 2 + c * 20);
    }
  }
  return out;
}

int largest_difference(const Image& a, const Image& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) largest = std::max(largest, std::abs(a.pixels()[i] - b.pixels()[i]));
  return largest;
}

TEST(Jpeg, DecodesColourAndGrayWithinLossyTolerance) {
  for (PixelFormat format : {PixelFormat::Rgb8, PixelFormat::Gray8}) {
    Image original = smooth(32, 24, format);
    std::string file = encode_jpeg(original);
    EXPECT_EQ(detect_format(file), ImageFormat::Jpeg);
    auto decoded = decode(file);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message;
    EXPECT_EQ(decoded->format(), format);
    ASSERT_EQ(decoded->width(), 32u);
    ASSERT_EQ(decoded->height(), 24u);
    EXPECT_LE(largest_difference(*decoded, original), 6);
  }
}

// Patches the frame header (SOF0: marker, length, precision, height, width) of a real file.
std::string with_declared_size(std::string file, std::uint16_t width, std::uint16_t height) {
  std::size_t sof = file.find("\xFF\xC0");
  EXPECT_NE(sof, std::string::npos);
  file[sof + 5] = static_cast<char>(height >> 8);
  file[sof + 6] = static_cast<char>(height & 0xFF);
  file[sof + 7] = static_cast<char>(width >> 8);
  file[sof + 8] = static_cast<char>(width & 0xFF);
  return file;
}

TEST(Jpeg, RefusesHugeDeclaredSizeBeforeDecoding) {
  std::string tiny = with_declared_size(encode_jpeg(smooth(8, 8, PixelFormat::Rgb8)), 20'000, 20'000);
  ASSERT_LT(tiny.size(), 1024u);
  auto decoded = decode_jpeg(tiny);
  ASSERT_FALSE(decoded.has_value());
  EXPECT_EQ(decoded.error().message, "JPEG decode failed: image of 20000×20000 pixels exceeds the limit of 100000000 pixels");
}

TEST(Jpeg, RefusesTruncatedFilesAndZeroSides) {
  std::string whole = encode_jpeg(patterned(64, 48, PixelFormat::Rgb8));
  testing::expect_cut_offs_refused(decode_jpeg, whole, {3, 100, whole.size() / 2, whole.size() - 2}, "JPEG decode failed: ");
  EXPECT_FALSE(decode_jpeg(with_declared_size(whole, 0, 48)).has_value());
}

TEST(Jpeg, RefusesCmyk) {
  auto decoded = decode_jpeg(encode_jpeg(smooth(6, 8, PixelFormat::Rgba8)));
  ASSERT_FALSE(decoded.has_value());
  EXPECT_EQ(decoded.error().message, "JPEG decode failed: CMYK images are not supported");
}

}  // namespace
}  // namespace quorbin::image
