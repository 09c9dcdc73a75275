#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "conformance/clipboard_fixture.hpp"
#include "os/win32.hpp"

namespace quorbin::os {
namespace {

using testing::bytes_of;

std::uint32_t u32(const std::vector<BYTE>& b, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// A 2 × 2 bitmap, 24 bits per pixel, rows padded to four bytes.
std::vector<BYTE> small_dib(std::uint32_t header_size) {
  std::vector<BYTE> dib(header_size + 16, 0);
  std::uint32_t fields[] = {header_size, 2, 2};
  std::memcpy(dib.data(), fields, sizeof fields);
  dib[12] = 1;   // planes
  dib[14] = 24;  // bits per pixel
  for (std::size_t i = 0; i < 16; ++i) dib[header_size + i] = static_cast<BYTE>(0x10 + i);
  return dib;
}

std::vector<BYTE> round_trip(UINT put, const std::vector<BYTE>& data, UINT take) {
  EXPECT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(put, testing::block_of(data.data(), data.size()));
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(take));
  EXPECT_TRUE(OpenClipboard(nullptr));
  auto out = bytes_of(GetClipboardData(take));
  CloseClipboard();
  return out;
}

TEST(ClipboardBitmaps, EachDibFormatIsAlsoOfferedBehindTheOtherHeader) {
  struct Direction {
    UINT put;
    std::uint32_t put_header;
    UINT take;
    std::uint32_t take_header;
  };
  for (const Direction& d : {Direction{CF_DIB, 40, CF_DIBV5, 124}, Direction{CF_DIBV5, 124, CF_DIB, 40}}) {
    auto out = round_trip(d.put, small_dib(d.put_header), d.take);
    ASSERT_GE(out.size(), d.take_header) << d.take;
    EXPECT_EQ(u32(out, 0), d.take_header);
    EXPECT_EQ(u32(out, 4), 2u);
    EXPECT_EQ(u32(out, 8), 2u);
  }
}

// Bottom row blue, green, red 1 2 3 then 4 5 6; top row 7 8 9 then 10 11 12.
std::vector<BYTE> coloured_dib() {
  auto dib = small_dib(40);
  const BYTE rows[16] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  std::memcpy(dib.data() + 40, rows, sizeof rows);
  return dib;
}

// The bitmap's pixels as 32-bit bottom-up rows, through GetDIBits on the screen.
std::vector<BYTE> pixels_of(HBITMAP bitmap) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<BYTE> bits(16);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDIBits(screen, bitmap, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
  ReleaseDC(nullptr, screen);
  return bits;
}

TEST(ClipboardBitmaps, ADibIsAlsoABitmapWithTheSamePixels) {
  auto dib = coloured_dib();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_DIB, testing::block_of(dib.data(), dib.size()));
  CloseClipboard();
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP described{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof described, &described), static_cast<int>(sizeof described));
  EXPECT_EQ(described.bmWidth, 2);
  EXPECT_EQ(described.bmHeight, 2);
  auto pixels = pixels_of(bitmap);
  EXPECT_EQ(std::vector<BYTE>(pixels.begin(), pixels.begin() + 3), (std::vector<BYTE>{1, 2, 3}));
  EXPECT_EQ(std::vector<BYTE>(pixels.begin() + 12, pixels.begin() + 15), (std::vector<BYTE>{10, 11, 12}));
  CloseClipboard();
}

TEST(ClipboardBitmaps, ABitmapIsAlsoOfferedAsDibsAndEmptyingDeletesIt) {
  auto dib = coloured_dib();
  HDC screen = GetDC(nullptr);
  auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, dib.data() + 40, info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIBV5));
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto packed = bytes_of(GetClipboardData(CF_DIB));
  ASSERT_GE(packed.size(), 40u);
  EXPECT_EQ(u32(packed, 0), 40u);
  EXPECT_EQ(u32(packed, 4), 2u);
  EmptyClipboard();
  BITMAP described{};
  EXPECT_EQ(GetObjectW(bitmap, sizeof described, &described), 0);
  CloseClipboard();
}

TEST(DragQueryFile, CountsMeasuresAndCopiesThePaths) {
  HGLOBAL block = testing::drop_list(std::u16string_view(u"C:\\a\\one.txt\0D:\\two\0\0", 22));
  auto drop = static_cast<HDROP>(block);
  EXPECT_EQ(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  EXPECT_EQ(DragQueryFileW(drop, 0, nullptr, 0), 12u);
  WCHAR path[64];
  EXPECT_EQ(DragQueryFileW(drop, 1, path, 64), 6u);
  EXPECT_EQ(std::u16string(path), u"D:\\two");
  EXPECT_EQ(DragQueryFileW(drop, 0, path, 5), 4u);
  EXPECT_EQ(std::u16string(path), u"C:\\a");
  EXPECT_EQ(DragQueryFileW(drop, 2, path, 64), 0u);
  GlobalFree(block);
}

// The list ends at its first empty path, not at the block's end: what follows is not a path.
TEST(DragQueryFile, AListEndsAtItsFirstEmptyPath) {
  HGLOBAL block = testing::drop_list(std::u16string_view(u"C:\\one\0\0D:\\after\0\0", 18));
  auto drop = static_cast<HDROP>(block);
  EXPECT_EQ(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), 1u);
  EXPECT_EQ(DragQueryFileW(drop, 0, nullptr, 0), 6u);
  EXPECT_EQ(DragQueryFileW(drop, 1, nullptr, 0), 0u);
  GlobalFree(block);
}

}  // namespace
}  // namespace quorbin::os
