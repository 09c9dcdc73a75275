#include <gtest/gtest.h>

#include <cstring>

#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

constexpr UINT kCallback = WM_APP + 1;
constexpr UINT kId = 5;

HBITMAP bitmap(int width, int height, const std::vector<std::uint32_t>& pixels) {
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC screen = GetDC(nullptr);
  HBITMAP made = CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return made;
}

HICON icon(const std::vector<std::uint32_t>& colour, const std::vector<std::uint32_t>& mask) {
  HBITMAP c = bitmap(2, 1, colour);
  HBITMAP m = bitmap(2, 1, mask);
  ICONINFO info{TRUE, 0, 0, m, c};
  HICON made = CreateIconIndirect(&info);
  DeleteObject(c);
  DeleteObject(m);
  return made;
}

class SimTray : public ::testing::Test {
 protected:
  void SetUp() override { hwnd_ = testing::make_window(); }
  void add(UINT version, UINT flags = NIF_MESSAGE | NIF_TIP) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = hwnd_;
    data.uID = kId;
    data.uFlags = flags;
    data.uCallbackMessage = kCallback;
    std::u16string tip = u"Quorbin \u2014 Ctrl+Shift+V";
    std::memcpy(data.szTip, tip.c_str(), (tip.size() + 1) * sizeof(WCHAR));
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    data.uVersion = version;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &data));
  }
  std::vector<MSG> callbacks() {
    std::vector<MSG> out;
    MSG msg;
    while (PeekMessageW(&msg, hwnd_, kCallback, kCallback, PM_REMOVE)) out.push_back(msg);
    return out;
  }
  HWND hwnd_ = nullptr;
  Desktop desktop_;
};

struct ClickCase {
  UINT version;
  MouseButton button;
  std::vector<UINT> events;
};

TEST_F(SimTray, AClickPostsTheMessagesOfTheIconsVersion) {
  const std::vector<ClickCase> cases{
      {0, MouseButton::Left, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {0, MouseButton::Right, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
      {NOTIFYICON_VERSION, MouseButton::Left, {WM_LBUTTONDOWN, WM_LBUTTONUP, NIN_SELECT}},
      {NOTIFYICON_VERSION, MouseButton::Right, {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}},
  };
  add(0);
  for (const ClickCase& c : cases) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = hwnd_;
    data.uID = kId;
    data.uVersion = c.version;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &data));
    ASSERT_TRUE(desktop_.click_tray(kId, c.button));
    auto got = callbacks();
    ASSERT_EQ(got.size(), c.events.size()) << "version " << c.version;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].wParam, kId);
      EXPECT_EQ(got[i].lParam, static_cast<LPARAM>(c.events[i]));
    }
  }
}

TEST_F(SimTray, VersionFourCarriesTheIdInLParamAndThePointerInWParam) {
  add(NOTIFYICON_VERSION_4);
  desktop_.set_cursor(POINT{1900, 1060});
  ASSERT_TRUE(desktop_.click_tray(kId, MouseButton::Right));
  auto got = callbacks();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2].lParam, static_cast<LPARAM>(WM_CONTEXTMENU | (kId << 16)));
  EXPECT_EQ(got[2].wParam, static_cast<WPARAM>(1900 | (1060 << 16)));
}

TEST_F(SimTray, AnIconWithoutACallbackMessageReportsNothing) {
  add(0, NIF_TIP);
  EXPECT_TRUE(desktop_.click_tray(kId, MouseButton::Left));
  EXPECT_TRUE(callbacks().empty());
  EXPECT_FALSE(desktop_.click_tray(kId + 1, MouseButton::Left));
}

TEST_F(SimTray, TheClickLetsTheIconsProgramTakeTheForeground) {
  App other = desktop_.add_application();
  add(NOTIFYICON_VERSION_4);
  ShowWindow(hwnd_, SW_SHOW);
  ASSERT_EQ(desktop_.foreground(), other.hwnd);
  EXPECT_FALSE(SetForegroundWindow(hwnd_));
  desktop_.click_tray(kId, MouseButton::Right);
  EXPECT_TRUE(SetForegroundWindow(hwnd_));
  EXPECT_EQ(desktop_.foreground(), hwnd_);
}

TEST_F(SimTray, TheControlApiReadsTheTipAndTheIconsPixels) {
  HICON opaque = icon({0x00102030, 0x00405060}, {0x00000000, 0x00FFFFFF});
  HICON with_alpha = icon({0x80102030, 0xFF405060}, {0x00FFFFFF, 0x00FFFFFF});
  add(0, NIF_TIP | NIF_ICON);
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd_;
  data.uID = kId;
  data.uFlags = NIF_ICON;
  data.hIcon = opaque;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
  auto info = desktop_.tray_icon(kId);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->tip, "Quorbin \u2014 Ctrl+Shift+V");
  EXPECT_EQ(info->hwnd, hwnd_);
  EXPECT_EQ(info->icon, opaque);
  // Without alpha values the mask decides: set bits are transparent.
  auto image = desktop_.icon_image(opaque);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xFF102030, 0x00000000}));
  // With them the colour bitmap's alpha stands, whatever the mask says.
  EXPECT_EQ(desktop_.icon_image(with_alpha)->pixels, (std::vector<std::uint32_t>{0x80102030, 0xFF405060}));
  DestroyIcon(opaque);
  EXPECT_FALSE(desktop_.icon_image(opaque));
  DestroyIcon(with_alpha);
}

TEST_F(SimTray, AMonochromeIconIsMadeFromTheTwoHalvesOfItsMask) {
  // AND row over XOR row: opaque black, opaque white, transparent.
  HBITMAP mask = bitmap(3, 2, {0, 0, 0x00FFFFFF, 0, 0x00FFFFFF, 0});
  ICONINFO info{TRUE, 0, 0, mask, nullptr};
  HICON mono = CreateIconIndirect(&info);
  DeleteObject(mask);
  auto image = desktop_.icon_image(mono);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xFF000000, 0xFFFFFFFF, 0x00000000}));
  DestroyIcon(mono);
}

TEST_F(SimTray, ResetRemovesTheIcons) {
  add(0);
  desktop_.reset();
  EXPECT_TRUE(desktop_.tray_icons().empty());
  EXPECT_FALSE(desktop_.click_tray(kId, MouseButton::Left));
}

}  // namespace
}  // namespace quorbin::os::sim
