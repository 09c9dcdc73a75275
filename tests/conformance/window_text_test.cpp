#include <gtest/gtest.h>

#include "conformance/window_fixture.hpp"
#include "os/win32.hpp"

namespace quorbin::os {
namespace {

TEST(WindowText, SetWindowTextReplacesTheTitleThatGetWindowTextReads) {
  HWND hwnd = testing::make_window();
  ASSERT_TRUE(SetWindowTextW(hwnd, u"Quorbin — Settings"));
  EXPECT_EQ(GetWindowTextLengthW(hwnd), 18);
  WCHAR buffer[64];
  EXPECT_EQ(GetWindowTextW(hwnd, buffer, 64), 18);
  EXPECT_EQ(std::u16string(buffer), u"Quorbin — Settings");
  ASSERT_TRUE(SetWindowTextW(hwnd, nullptr));
  EXPECT_EQ(GetWindowTextW(hwnd, buffer, 64), 0);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(buffer[0], u'\0');
  DestroyWindow(hwnd);
}

TEST(WindowText, AShortBufferGetsTheTruncatedTitleAndItsNul) {
  HWND hwnd = testing::make_window();
  ASSERT_TRUE(SetWindowTextW(hwnd, u"Quorbin"));
  WCHAR buffer[4] = {u'x', u'x', u'x', u'x'};
  EXPECT_EQ(GetWindowTextW(hwnd, buffer, 4), 3);
  EXPECT_EQ(std::u16string(buffer), u"Quo");
  DestroyWindow(hwnd);
}

TEST(WindowText, AWindowThatIsGoneFailsWithInvalidHandle) {
  HWND hwnd = testing::make_window();
  DestroyWindow(hwnd);
  EXPECT_FALSE(SetWindowTextW(hwnd, u"late"));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  WCHAR buffer[8];
  EXPECT_EQ(GetWindowTextW(hwnd, buffer, 8), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

}  // namespace
}  // namespace quorbin::os
