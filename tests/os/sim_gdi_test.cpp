#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "conformance/dib_builder.hpp"
#include "os/sim/gdi_internal.hpp"
#include "os/sim/region_shape.hpp"
#include "os/win32.hpp"

namespace quorbin::os::sim {
namespace {

using test::kPixels3x2;

std::vector<BYTE> packed_24bit_dib(bool top_down) {
  const BITMAPINFOHEADER h = test::dib_header(3, top_down ? -2 : 2, 24);
  return test::packed(&h, sizeof h, test::dib_rows(kPixels3x2, 3, 24, top_down));
}

BITMAPINFOHEADER header_of(const std::vector<BYTE>& dib) {
  BITMAPINFOHEADER h;
  std::memcpy(&h, dib.data(), sizeof h);
  return h;
}

TEST(SimGdi, PackedDibToBitmapAndBackKeepsThePixels) {
  HBITMAP bitmap = bitmap_from_packed_dib(packed_24bit_dib(false));
  ASSERT_NE(bitmap, nullptr);
  auto pixels = bitmap_pixels(bitmap);
  ASSERT_TRUE(pixels);
  EXPECT_THAT(pixels->pixels, ::testing::ElementsAreArray(kPixels3x2));

  auto dib = packed_dib_from_bitmap(bitmap, DibHeader::Info);
  ASSERT_TRUE(dib);
  // A 40-byte header, the three masks, then 32-bit bottom-up rows.
  ASSERT_EQ(dib->size(), 40u + 12 + 3 * 4 * 2);
  const BITMAPINFOHEADER h = header_of(*dib);
  EXPECT_EQ(h.biBitCount, 32);
  EXPECT_EQ(h.biCompression, BI_BITFIELDS);
  EXPECT_EQ(h.biHeight, 2);
  DWORD masks[3];
  std::memcpy(masks, dib->data() + 40, sizeof masks);
  EXPECT_EQ(masks[0], 0x00FF0000u);
  EXPECT_EQ(masks[1], 0x0000FF00u);
  EXPECT_EQ(masks[2], 0x000000FFu);
  EXPECT_TRUE(std::equal(dib->begin() + 52, dib->end(), test::dib_rows(kPixels3x2, 3, 32, false).begin()));

  HBITMAP again = bitmap_from_packed_dib(*dib);
  ASSERT_NE(again, nullptr);
  EXPECT_THAT(bitmap_pixels(again)->pixels, ::testing::ElementsAreArray(kPixels3x2));
  EXPECT_TRUE(delete_bitmap(bitmap));
  EXPECT_TRUE(delete_bitmap(again));
}

TEST(SimGdi, V5RoundTripCarriesAlpha) {
  const std::vector<std::uint32_t> translucent = {0x80FF0000, 0xFF00FF00, 0x00000000, 0x40123456};
  BITMAPV5HEADER h{};
  h.bV5Size = sizeof h;
  h.bV5Width = 2;
  h.bV5Height = -2;
  h.bV5Planes = 1;
  h.bV5BitCount = 32;
  h.bV5Compression = BI_BITFIELDS;
  h.bV5RedMask = 0x00FF0000;
  h.bV5GreenMask = 0x0000FF00;
  h.bV5BlueMask = 0x000000FF;
  h.bV5AlphaMask = 0xFF000000;
  HBITMAP bitmap = bitmap_from_packed_dib(test::packed(&h, sizeof h, test::dib_rows(translucent, 2, 32, true)));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_THAT(bitmap_pixels(bitmap)->pixels, ::testing::ElementsAreArray(translucent));

  auto dib = packed_dib_from_bitmap(bitmap, DibHeader::V5);
  ASSERT_TRUE(dib);
  ASSERT_EQ(dib->size(), sizeof(BITMAPV5HEADER) + 2 * 4 * 2);
  BITMAPV5HEADER out;
  std::memcpy(&out, dib->data(), sizeof out);
  EXPECT_EQ(out.bV5AlphaMask, 0xFF000000u);
  EXPECT_EQ(out.bV5CSType, LCS_sRGB);
  EXPECT_EQ(out.bV5Height, 2);  // written bottom-up
  HBITMAP again = bitmap_from_packed_dib(*dib);
  EXPECT_THAT(bitmap_pixels(again)->pixels, ::testing::ElementsAreArray(translucent));
  EXPECT_TRUE(delete_bitmap(bitmap));
  EXPECT_TRUE(delete_bitmap(again));
}

TEST(SimGdi, IndexedAndSixteenBitDibsDecode) {
  // Two pixels per format: the first index or value is black-ish, the second the bright colour.
  test::InfoWithTable mono{test::dib_header(2, 1, 1), {0x000000, 0x00FF8040}};
  test::InfoWithTable eight{test::dib_header(2, 1, 8), {}};
  eight.header.biClrUsed = 3;
  eight.table[2] = 0x00FF8040;
  test::InfoWithTable rgb565{test::dib_header(2, 1, 16, BI_BITFIELDS), {0xF800, 0x07E0, 0x001F}};
  struct Case {
    const char* name;
    test::InfoWithTable* info;
    std::size_t info_bytes;
    std::vector<BYTE> row;
    std::uint32_t second;
  } cases[] = {
      {"1 bit", &mono, 40 + 2 * 4, {0b0100'0000, 0, 0, 0}, 0xFF8040},
      {"8 bit", &eight, 40 + 3 * 4, {0, 2, 0, 0}, 0xFF8040},
      {"16 bit 565", &rgb565, 40 + 12, {0x00, 0x00, 0x00, 0xF8}, 0xFF0000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HBITMAP bitmap = bitmap_from_packed_dib(test::packed(c.info, c.info_bytes, c.row));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_THAT(bitmap_pixels(bitmap)->pixels, ::testing::ElementsAre(0u, c.second));
    EXPECT_TRUE(delete_bitmap(bitmap));
  }
}

TEST(SimGdi, MalformedPackedDibsMakeNoBitmap) {
  const std::vector<BYTE> good = packed_24bit_dib(false);
  auto with = [&](auto change) {
    std::vector<BYTE> dib = good;
    BITMAPINFOHEADER h = header_of(dib);
    change(h, dib);
    std::memcpy(dib.data(), &h, sizeof h);
    return dib;
  };
  struct Case {
    const char* name;
    std::vector<BYTE> dib;
  } cases[] = {
      {"shorter than a header", std::vector<BYTE>(good.begin(), good.begin() + 39)},
      {"one byte of rows missing", std::vector<BYTE>(good.begin(), good.end() - 1)},
      {"two planes", with([](BITMAPINFOHEADER& h, auto&) { h.biPlanes = 2; })},
      {"2 bits per pixel", with([](BITMAPINFOHEADER& h, auto&) { h.biBitCount = 2; })},
      {"run-length compressed", with([](BITMAPINFOHEADER& h, auto&) { h.biCompression = 1; })},
      {"bitfields at 24 bits", with([](BITMAPINFOHEADER& h, auto&) { h.biCompression = BI_BITFIELDS; })},
      {"zero width", with([](BITMAPINFOHEADER& h, auto&) { h.biWidth = 0; })},
      {"zero height", with([](BITMAPINFOHEADER& h, auto&) { h.biHeight = 0; })},
      {"unknown header size", with([](BITMAPINFOHEADER& h, auto&) { h.biSize = 64; })},
      {"colour table past the block", with([](BITMAPINFOHEADER& h, auto&) { h.biClrUsed = 200; })},
  };
  for (const auto& c : cases) EXPECT_EQ(bitmap_from_packed_dib(c.dib), nullptr) << c.name;
}

TEST(SimGdi, OwnersCheckAndDeleteTheirObjects) {
  HBITMAP bitmap = bitmap_from_packed_dib(packed_24bit_dib(true));
  HRGN region = CreateRectRgn(0, 0, 4, 4);
  EXPECT_TRUE(bitmap_is_live(bitmap));
  EXPECT_TRUE(region_is_live(region));
  // Kinds do not mix: a bitmap is no region and the other way round.
  EXPECT_FALSE(region_is_live(reinterpret_cast<HRGN>(bitmap)));
  EXPECT_FALSE(delete_bitmap(reinterpret_cast<HBITMAP>(region)));

  EXPECT_TRUE(delete_region(region));
  EXPECT_FALSE(region_is_live(region));
  EXPECT_FALSE(delete_region(region));
  EXPECT_FALSE(DeleteObject(region));

  EXPECT_TRUE(delete_bitmap(bitmap));
  EXPECT_FALSE(bitmap_is_live(bitmap));
  EXPECT_FALSE(packed_dib_from_bitmap(bitmap, DibHeader::Info));
  EXPECT_FALSE(bitmap_pixels(bitmap));
}

TEST(SimGdi, RoundedCornersAreSymmetricAndShrinkTowardTheEdges) {
  auto shape = RegionShape::rounded_rectangle(0, 0, 40, 30, 20, 16);
  const auto& bands = shape.bands();
  ASSERT_GT(bands.size(), 2u);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto& band = bands[i];
    const auto& mirror = bands[bands.size() - 1 - i];
    ASSERT_EQ(band.spans.size(), 1u);
    EXPECT_EQ(band.spans[0].left, 40 - band.spans[0].right);  // left and right insets match
    EXPECT_EQ(band.top, 30 - mirror.bottom);                   // top and bottom rows mirror
    EXPECT_EQ(band.spans, mirror.spans);
    if (i > 0 && band.top < 15) {
      EXPECT_LT(band.spans[0].left, bands[i - 1].spans[0].left);
    }
  }
  EXPECT_EQ(RegionShape::rounded_rectangle(0, 0, 10, 10, 1, 30).bands().size(), 1u);  // square corners
}

TEST(SimGdi, ScreenIsTheOnlyDeviceContext) {
  SetLastError(0);
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x1234)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  HDC screen = GetDC(nullptr);
  BITMAPINFOHEADER header = test::dib_header(2, 2, 24);
  // Initialising from no bits, or from palette indexes the simulation has no palette for, fails.
  EXPECT_EQ(CreateDIBitmap(screen, &header, CBM_INIT, nullptr, nullptr, DIB_RGB_COLORS), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  std::vector<BYTE> rows(16);
  EXPECT_EQ(CreateDIBitmap(screen, &header, CBM_INIT, rows.data(), reinterpret_cast<BITMAPINFO*>(&header),
                           DIB_PAL_COLORS),
            nullptr);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
  EXPECT_EQ(CreateDIBitmap(screen, &header, 0, nullptr, nullptr, DIB_RGB_COLORS), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace quorbin::os::sim
