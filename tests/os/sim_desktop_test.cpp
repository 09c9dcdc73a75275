// The control API's user, display and reading operations.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>

#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

class SimDesktop : public ::testing::Test {
 protected:
  void TearDown() override { desktop_.reset(); }
  Desktop desktop_;
};

TEST_F(SimDesktop, TypedTextReachesTheApplicationInFront) {
  App app = desktop_.add_application();
  ASSERT_TRUE(desktop_.type_text("Hi there, 42!"));
  EXPECT_FALSE(desktop_.type_text("caf\xC3\xA9"));
  EXPECT_EQ(desktop_.typed_text(app), u"Hi there, 42!");
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST_F(SimDesktop, AKeyReleasedWhileAnotherApplicationIsInFrontIsUpWhenItsOwnComesBack) {
  App editor = desktop_.add_application();
  AppOptions second;
  second.image_name = "other.exe";
  App other = desktop_.add_application(second);
  ASSERT_TRUE(desktop_.focus(editor));
  desktop_.type(std::array{Key{VK_CONTROL, false}});
  ASSERT_TRUE(desktop_.focus(other));
  desktop_.type(std::array{Key{VK_CONTROL, true}});
  ASSERT_TRUE(desktop_.focus(editor));
  ASSERT_TRUE(desktop_.type_text("ab"));
  EXPECT_EQ(desktop_.typed_text(editor), u"ab");
}

TEST_F(SimDesktop, OnlyVisibleWindowsCanBeClicked) {
  HWND hidden = os::testing::make_window(WS_POPUP);
  EXPECT_FALSE(desktop_.focus(hidden));
  ShowWindow(hidden, SW_SHOWMINNOACTIVE);
  EXPECT_TRUE(desktop_.focus(hidden));
  EXPECT_EQ(GetForegroundWindow(), hidden);
  EXPECT_EQ(GetWindowLongPtrW(hidden, GWL_STYLE) & WS_MINIMIZE, 0);
  DestroyWindow(hidden);
}

TEST_F(SimDesktop, TheCaretIsReportedForTheApplicationsThread) {
  App app = desktop_.add_application({.rect = {300, 200, 900, 700}});
  desktop_.set_caret(app, RECT{10, 20, 12, 38});
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(GetForegroundWindow(), nullptr), &info));
  EXPECT_EQ(info.hwndCaret, app.hwnd);
  EXPECT_EQ(info.rcCaret.left, 10);
  EXPECT_EQ(info.rcCaret.bottom, 38);
  POINT anchor{info.rcCaret.left, info.rcCaret.bottom};
  ASSERT_TRUE(ClientToScreen(info.hwndCaret, &anchor));
  EXPECT_EQ(anchor.x, 310);
  EXPECT_EQ(anchor.y, 238);
  desktop_.clear_caret(app);
  ASSERT_TRUE(GetGUIThreadInfo(app.thread, &info));
  EXPECT_EQ(info.hwndCaret, nullptr);
}

TEST_F(SimDesktop, CursorAndMonitorsAreTheOnesSet) {
  desktop_.set_monitors(
      {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0}, {{1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 1.5}});
  desktop_.set_cursor(POINT{2000, 100});
  POINT p{};
  ASSERT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, 2000);
  HMONITOR second = MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetMonitorInfoW(second, &info));
  EXPECT_EQ(info.rcWork.bottom, 1400);
  EXPECT_EQ(info.dwFlags, 0u);
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 100}, MONITOR_DEFAULTTONEAREST), second);
  UINT dpi_x = 0;
  UINT dpi_y = 0;
  ASSERT_EQ(GetDpiForMonitor(second, MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y), S_OK);
  EXPECT_EQ(dpi_x, 144u);
  EXPECT_EQ(dpi_y, 144u);
  ASSERT_EQ(GetDpiForMonitor(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL), MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y), S_OK);
  EXPECT_EQ(dpi_x, 96u);

  HWND hwnd = os::testing::make_window(WS_POPUP);
  ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 2000, 100, 300, 300, SWP_NOZORDER | SWP_NOACTIVATE));
  EXPECT_EQ(GetDpiForWindow(hwnd), 144u);
  EXPECT_EQ(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONULL), second);
  DestroyWindow(hwnd);
}

TEST_F(SimDesktop, AHotKeyPressReachesItsThreadAndOtherCombinationsReachTheApplication) {
  App app = desktop_.add_application();
  ASSERT_TRUE(RegisterHotKey(nullptr, 3, MOD_CONTROL | MOD_SHIFT | MOD_NOREPEAT, 'Q'));
  EXPECT_TRUE(desktop_.press_hotkey(MOD_CONTROL | MOD_SHIFT, 'Q'));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(LONG_PTR{-1}), WM_HOTKEY, WM_HOTKEY, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(msg.lParam, static_cast<LPARAM>(MOD_CONTROL | MOD_SHIFT | ('Q' << 16)));
  EXPECT_FALSE(desktop_.press_hotkey(MOD_SHIFT, 'Q'));
  EXPECT_EQ(desktop_.typed_text(app), u"Q");
  EXPECT_TRUE(UnregisterHotKey(nullptr, 3));
}

TEST_F(SimDesktop, WindowsAreListedFrontToBackWithTheirProcesses) {
  HWND own = os::testing::make_window(WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  HWND message_only = os::testing::make_message_window();
  App app = desktop_.add_application({.title = "Notes"});
  auto all = desktop_.windows();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0].hwnd, own);  // topmost stays ahead of the application in front
  EXPECT_EQ(all[1].hwnd, app.hwnd);
  EXPECT_EQ(all[1].pid, app.pid);
  EXPECT_EQ(all[1].title, "Notes");
  EXPECT_TRUE(all[1].visible);
  EXPECT_EQ(all.back().hwnd, message_only);
  EXPECT_TRUE(all.back().message_only);
  EXPECT_EQ(desktop_.window_info(own)->class_name, "QuorbinTestWindow");
  DestroyWindow(message_only);
  DestroyWindow(own);
}

TEST_F(SimDesktop, DwmAttributesAreRecordedAndCheckedLikeDwmChecksThem) {
  HWND hwnd = os::testing::make_window(WS_POPUP);
  COLORREF caption = 0x0035150B;
  EXPECT_EQ(DwmSetWindowAttribute(hwnd, DWMWA_CAPTION_COLOR, &caption, sizeof caption), S_OK);
  auto stored = desktop_.dwm_attribute(hwnd, DWMWA_CAPTION_COLOR);
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->size(), 4u);
  EXPECT_EQ((*stored)[0], 0x0B);
  EXPECT_EQ((*stored)[2], 0x35);
  EXPECT_EQ(DwmSetWindowAttribute(hwnd, DWMWA_TEXT_COLOR, &caption, 2), E_INVALIDARG);
  EXPECT_EQ(DwmSetWindowAttribute(hwnd, 0x4000, &caption, 4), E_INVALIDARG);
  EXPECT_FALSE(desktop_.dwm_attribute(hwnd, DWMWA_TEXT_COLOR));
  DestroyWindow(hwnd);
  EXPECT_EQ(DwmSetWindowAttribute(hwnd, DWMWA_CAPTION_COLOR, &caption, sizeof caption), E_HANDLE);
}

TEST_F(SimDesktop, TheDarkFrameAttributeIsABool) {
  HWND hwnd = os::testing::make_window(WS_POPUP);
  BOOL dark = TRUE;
  EXPECT_EQ(DwmSetWindowAttribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE, &dark, sizeof dark), S_OK);
  EXPECT_EQ(desktop_.dwm_attribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE), (std::vector<BYTE>{1, 0, 0, 0}));
  BYTE one_byte = 0;
  EXPECT_EQ(DwmSetWindowAttribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE, &one_byte, 1), E_INVALIDARG);
  EXPECT_EQ(desktop_.dwm_attribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE), (std::vector<BYTE>{1, 0, 0, 0}));
  DestroyWindow(hwnd);
}

TEST_F(SimDesktop, TheReportedVersionAndLocaleAreSetByTheControlApiUntilReset) {
  desktop_.set_os_version({10, 0, 22631});
  desktop_.set_user_locale("de-CH");
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_EQ(RtlGetVersion(&info), STATUS_SUCCESS);
  EXPECT_EQ(info.dwBuildNumber, 22631u);
  WCHAR name[LOCALE_NAME_MAX_LENGTH];
  EXPECT_EQ(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 6);
  EXPECT_EQ(std::u16string(name), u"de-CH");
  desktop_.reset();
  ASSERT_EQ(RtlGetVersion(&info), STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber), std::tuple(10u, 0u, 19045u));
  GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  EXPECT_EQ(std::u16string(name), u"en-US");
}

TEST_F(SimDesktop, TheJournalHoldsTheProgramsCallsOnlyAndInjectionFailsThem) {
  clear_journal();
  desktop_.add_application();
  desktop_.type_text("a");
  GetForegroundWindow();
  inject_failure("SetForegroundWindow", ERROR_ACCESS_DENIED, 1);
  HWND own = os::testing::make_window(WS_POPUP | WS_VISIBLE);
  desktop_.focus(own);
  EXPECT_FALSE(SetForegroundWindow(own));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(SetForegroundWindow(own));
  auto calls = journal_of("SetForegroundWindow");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args, fmt::format("{}", static_cast<const void*>(own)));
  // The application's own calls (its message loop, its window) are not the program's.
  EXPECT_TRUE(journal_of("TranslateMessage").empty());
  EXPECT_EQ(journal().front().call, "GetForegroundWindow");
  DestroyWindow(own);
}

TEST_F(SimDesktop, TheWindowRegionIsReadableThroughTheControlApi) {
  HWND hwnd = os::testing::make_window(WS_POPUP);
  HRGN region = CreateRoundRectRgn(9, 19, 311, 101, 26, 26);
  ASSERT_NE(SetWindowRgn(hwnd, region, TRUE), 0);
  ASSERT_EQ(desktop_.window_region(hwnd), region);
  RECT box{};
  GetRgnBox(desktop_.window_region(hwnd), &box);
  EXPECT_EQ(box.left, 9);
  EXPECT_EQ(box.bottom, 100);
  ASSERT_NE(SetWindowRgn(hwnd, nullptr, TRUE), 0);
  EXPECT_EQ(desktop_.window_region(hwnd), nullptr);
  EXPECT_EQ(GetRgnBox(region, &box), 0);
  DestroyWindow(hwnd);
}

TEST_F(SimDesktop, TheWindowRegionIsListedAsItsBandsRectangles) {
  HWND hwnd = os::testing::make_window(WS_POPUP);
  EXPECT_FALSE(desktop_.window_region_rects(hwnd));
  HRGN region = CreateRectRgn(0, 0, 100, 50);
  HRGN beside = CreateRectRgn(50, 40, 150, 90);
  ASSERT_NE(CombineRgn(region, region, beside, RGN_OR), 0);
  DeleteObject(beside);
  ASSERT_NE(SetWindowRgn(hwnd, region, TRUE), 0);
  auto listed = [](const std::vector<RECT>& rects) {
    std::vector<std::array<LONG, 4>> out;
    for (const auto& r : rects) out.push_back({r.left, r.top, r.right, r.bottom});
    return out;
  };
  auto rects = desktop_.window_region_rects(hwnd);
  ASSERT_TRUE(rects);
  EXPECT_EQ(listed(*rects), (std::vector<std::array<LONG, 4>>{{0, 0, 100, 40}, {0, 40, 150, 50}, {50, 50, 150, 90}}));
  ASSERT_NE(SetWindowRgn(hwnd, CreateRectRgn(0, 0, 0, 0), TRUE), 0);
  auto empty = desktop_.window_region_rects(hwnd);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  ASSERT_NE(SetWindowRgn(hwnd, nullptr, TRUE), 0);
  EXPECT_FALSE(desktop_.window_region_rects(hwnd));
  DestroyWindow(hwnd);
}

TEST_F(SimDesktop, ResetClosesTheApplicationsAndRestoresTheDisplay) {
  App app = desktop_.add_application();
  desktop_.add_monitor({{-1280, 0, 0, 1024}, {-1280, 0, 0, 1000}, 1.25});
  desktop_.reset();
  EXPECT_FALSE(IsWindow(app.hwnd));
  EXPECT_EQ(MonitorFromPoint(POINT{-100, 100}, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
}

}  // namespace
}  // namespace quorbin::os::sim
