#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "os/clipboard_fixture.hpp"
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

HGLOBAL drop_list(std::u16string_view paths) {
  DROPFILES header{sizeof(DROPFILES), {0, 0}, FALSE, TRUE};
  std::vector<BYTE> block(sizeof header + paths.size() * 2);
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, paths.data(), paths.size() * 2);
  return testing::block_of(block.data(), block.size());
}

TEST(DragQueryFile, CountsMeasuresAndCopiesThePaths) {
  HGLOBAL block = drop_list(std::u16string_view(u"C:\\a\\one.txt\0D:\\two\0\0", 22));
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

TEST(DragQueryFile, AListCutShortEndsAtTheBlock) {
  HGLOBAL block = drop_list(u"C:\\cut");
  EXPECT_EQ(DragQueryFileW(static_cast<HDROP>(block), 0xFFFFFFFF, nullptr, 0), 0u);
  GlobalFree(block);
}

}  // namespace
}  // namespace quorbin::os
