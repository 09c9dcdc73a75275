#include <gtest/gtest.h>

#include <cstring>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

constexpr UINT kCallback = WM_APP + 7;

HBITMAP bitmap(int width, int height, std::uint32_t pixel) {
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, pixel);
  HDC screen = GetDC(nullptr);
  HBITMAP made = CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return made;
}

NOTIFYICONDATAW icon_data(HWND hwnd, UINT id) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd;
  data.uID = id;
  return data;
}

class Tray : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd_ = testing::make_window();
    HBITMAP colour = bitmap(32, 32, 0xFF2080C0);
    HBITMAP mask = bitmap(32, 32, 0);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    icon_ = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
  }
  void TearDown() override {
    NOTIFYICONDATAW data = icon_data(hwnd_, 1);
    Shell_NotifyIconW(NIM_DELETE, &data);
    DestroyIcon(icon_);
    DestroyWindow(hwnd_);
  }
  NOTIFYICONDATAW full(UINT id) {
    NOTIFYICONDATAW data = icon_data(hwnd_, id);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kCallback;
    data.hIcon = icon_;
    std::u16string tip = u"Quorbin \u2014 Ctrl+Shift+V";
    std::memcpy(data.szTip, tip.c_str(), (tip.size() + 1) * sizeof(WCHAR));
    return data;
  }
  HWND hwnd_ = nullptr;
  HICON icon_ = nullptr;
};

TEST_F(Tray, AnIconIsAddedModifiedAndDeletedOnce) {
  ASSERT_NE(icon_, nullptr);
  NOTIFYICONDATAW data = full(1);
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &data));
  data.uVersion = NOTIFYICON_VERSION_4;
  EXPECT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &data));
  data.uFlags = NIF_TIP;
  data.szTip[0] = u'\0';
  EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
  EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &data));
}

TEST_F(Tray, AnUnknownIconCannotBeModifiedDeletedOrVersioned) {
  NOTIFYICONDATAW data = full(2);
  EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &data));
  EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &data));
  data.uVersion = NOTIFYICON_VERSION_4;
  EXPECT_FALSE(Shell_NotifyIconW(NIM_SETVERSION, &data));
}

TEST_F(Tray, AWindowThatDoesNotExistGetsNoIcon) {
  HWND gone = testing::make_window();
  DestroyWindow(gone);
  NOTIFYICONDATAW data = full(3);
  data.hWnd = gone;
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &data));
}

TEST(Icon, IsMadeFromBitmapsAndDestroyedOnce) {
  HBITMAP colour = bitmap(32, 32, 0x80FF0000);
  HBITMAP mask = bitmap(32, 32, 0);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  // The icon keeps its own copy: the bitmaps are the caller's to delete.
  EXPECT_TRUE(DeleteObject(colour));
  EXPECT_TRUE(DeleteObject(mask));
  EXPECT_TRUE(DestroyIcon(icon));
  SetLastError(0);
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_CURSOR_HANDLE);
}

TEST(Icon, NeedsAMaskBitmap) {
  HBITMAP colour = bitmap(16, 16, 0xFF000000);
  ICONINFO info{TRUE, 0, 0, nullptr, colour};
  EXPECT_EQ(CreateIconIndirect(&info), nullptr);
  DeleteObject(colour);
}

}  // namespace
}  // namespace quorbin::os
