#include <gtest/gtest.h>

#include <vector>

#include "conformance/dib_builder.hpp"
#include "os/win32.hpp"

namespace quorbin::os {
namespace {

using test::kPixels3x2;

class ScreenBitmap : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ = GetDC(nullptr);
    ASSERT_NE(dc_, nullptr);
  }
  void TearDown() override { EXPECT_EQ(ReleaseDC(nullptr, dc_), 1); }

  // A bitmap made from kPixels3x2 laid out as the given DIB format.
  HBITMAP make(WORD bit_count, bool top_down) {
    BITMAPINFO info{};
    info.bmiHeader = test::dib_header(3, top_down ? -2 : 2, bit_count);
    auto rows = test::dib_rows(kPixels3x2, 3, bit_count, top_down);
    return CreateDIBitmap(dc_, &info.bmiHeader, CBM_INIT, rows.data(), &info, DIB_RGB_COLORS);
  }

  // The bitmap's pixels as top-down 32-bit rows, the top byte cleared.
  std::vector<std::uint32_t> read_rgb(HBITMAP bitmap) {
    BITMAPINFO info{};
    info.bmiHeader = test::dib_header(3, -2, 32);
    std::vector<std::uint32_t> pixels(6);
    EXPECT_EQ(GetDIBits(dc_, bitmap, 0, 2, pixels.data(), &info, DIB_RGB_COLORS), 2);
    for (auto& p : pixels) p &= 0xFFFFFF;
    return pixels;
  }

  HDC dc_ = nullptr;
};

TEST_F(ScreenBitmap, HeaderQueryThenBitsIsTheTwoCallPattern) {
  HBITMAP bitmap = make(24, false);
  ASSERT_NE(bitmap, nullptr);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  ASSERT_NE(GetDIBits(dc_, bitmap, 0, 0, nullptr, &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.bmiHeader.biWidth, 3);
  EXPECT_EQ(info.bmiHeader.biHeight, 2);
  EXPECT_EQ(info.bmiHeader.biPlanes, 1);
  EXPECT_EQ(info.bmiHeader.biBitCount, 32);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 3u * 4 * 2);

  info.bmiHeader.biCompression = BI_RGB;
  std::vector<BYTE> bits(info.bmiHeader.biSizeImage);
  EXPECT_EQ(GetDIBits(dc_, bitmap, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
  std::vector<BYTE> expected = test::dib_rows(kPixels3x2, 3, 32, false);
  for (std::size_t i = 3; i < bits.size(); i += 4) bits[i] = 0;  // the fourth byte is the device's
  EXPECT_EQ(bits, expected);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(ScreenBitmap, EverySourceLayoutGivesTheSamePixels) {
  struct Case {
    WORD bit_count;
    bool top_down;
  } cases[] = {{24, false}, {24, true}, {32, false}, {32, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bit_count << " bits, top-down " << c.top_down);
    HBITMAP bitmap = make(c.bit_count, c.top_down);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(read_rgb(bitmap), kPixels3x2);
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

TEST_F(ScreenBitmap, BitfieldsMasksSayWhereEachChannelIs) {
  // Red in the low byte, blue in the third: the reverse of the usual order.
  test::InfoWithTable info{test::dib_header(3, -2, 32, BI_BITFIELDS), {0x000000FF, 0x0000FF00, 0x00FF0000}};
  std::vector<std::uint32_t> rows;
  for (std::uint32_t p : kPixels3x2) rows.push_back((p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF));
  HBITMAP bitmap = CreateDIBitmap(dc_, &info.header, CBM_INIT, rows.data(), reinterpret_cast<BITMAPINFO*>(&info),
                                  DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(read_rgb(bitmap), kPixels3x2);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(ScreenBitmap, ScanLinesOfABottomUpRequestCountFromTheBottom) {
  HBITMAP bitmap = make(24, true);
  ASSERT_NE(bitmap, nullptr);
  BITMAPINFO info{};
  info.bmiHeader = test::dib_header(3, 2, 24);
  std::vector<BYTE> line(test::dib_stride(3, 24) * 2);
  // Scan 1 of two bottom-up rows is the top row; asking for more lines than remain copies one.
  EXPECT_EQ(GetDIBits(dc_, bitmap, 1, 5, line.data(), &info, DIB_RGB_COLORS), 1);
  std::vector<BYTE> top_row = test::dib_rows({kPixels3x2.begin(), kPixels3x2.begin() + 3}, 3, 24, true);
  EXPECT_TRUE(std::equal(top_row.begin(), top_row.end(), line.begin()));
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(ScreenBitmap, GetObjectDescribesTheDeviceBitmap) {
  HBITMAP bitmap = make(24, false);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(GetObjectW(bitmap, 0, nullptr), int(sizeof(BITMAP)));
  BITMAP info{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof info, &info), int(sizeof(BITMAP)));
  EXPECT_EQ(info.bmType, 0);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  EXPECT_EQ(info.bmPlanes, 1);
  EXPECT_EQ(info.bmBitsPixel, 32);
  EXPECT_EQ(info.bmWidthBytes, 12);
  EXPECT_EQ(info.bmBits, nullptr);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(ScreenBitmap, ADeletedBitmapIsNoLongerAnObject) {
  HBITMAP bitmap = make(32, false);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_TRUE(DeleteObject(bitmap));
  BITMAP info{};
  EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), 0);
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  EXPECT_EQ(GetDIBits(dc_, bitmap, 0, 0, nullptr, &header, DIB_RGB_COLORS), 0);
  EXPECT_FALSE(DeleteObject(bitmap));
}

TEST_F(ScreenBitmap, WithoutInitTheBitmapHasTheHeaderSize) {
  BITMAPINFOHEADER header = test::dib_header(7, -5, 24);
  HBITMAP bitmap = CreateDIBitmap(dc_, &header, 0, nullptr, nullptr, DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectW(bitmap, sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 7);
  EXPECT_EQ(info.bmHeight, 5);
  EXPECT_TRUE(DeleteObject(bitmap));
}

}  // namespace
}  // namespace quorbin::os
