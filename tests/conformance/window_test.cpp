#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "os/win32.hpp"
#include "conformance/wine.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

using testing::make_message_window;
using testing::make_window;

TEST(WindowClass, RegistersOnceAndRefusesToGoWhileWindowsUseIt) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = u"QuorbinClassTest";
  ATOM atom = RegisterClassExW(&wc);
  ASSERT_NE(atom, 0);
  SetLastError(0);
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);

  HWND hwnd = CreateWindowExW(0, MAKEINTATOM(atom), nullptr, 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_FALSE(UnregisterClassW(u"quorbinclasstest", GetModuleHandleW(nullptr)));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_HAS_WINDOWS);
  ASSERT_TRUE(DestroyWindow(hwnd));
  EXPECT_TRUE(UnregisterClassW(u"quorbinclasstest", GetModuleHandleW(nullptr)));
  EXPECT_FALSE(UnregisterClassW(u"QuorbinClassTest", GetModuleHandleW(nullptr)));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);
}

TEST(WindowClass, BadRegistrationsAndUnknownClassesFail) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc - 1;
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"QuorbinBadSize";
  SetLastError(0);
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(CreateWindowExW(0, u"QuorbinNoSuchClass", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr),
            nullptr);
  if (!testing::wine_differs("an unknown class fails with ERROR_CLASS_DOES_NOT_EXIST, not ERROR_CANNOT_FIND_WND_CLASS")) {
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  }
}

TEST(Window, CreationSendsNcCreateThenCreateWithTheCreationParameter) {
  std::vector<UINT> seen;
  int param = 7;
  void* received = nullptr;
  testing::handler = [&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_NCCREATE || message == WM_CREATE) {
      seen.push_back(message);
      received = reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams;
    }
    return std::nullopt;
  };
  testing::register_test_class();
  HWND hwnd = CreateWindowExW(0, testing::kTestClass, nullptr, 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), &param);
  testing::handler = nullptr;
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
  EXPECT_EQ(received, &param);
  EXPECT_TRUE(DestroyWindow(hwnd));
}

TEST(Window, CreateAnsweringMinusOneFailsTheCreation) {
  bool destroyed = false;
  testing::handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CREATE) return -1;
    if (message == WM_DESTROY) destroyed = true;
    return std::nullopt;
  };
  HWND hwnd = make_message_window();
  testing::handler = nullptr;
  EXPECT_EQ(hwnd, nullptr);
  if (!testing::wine_differs("a WM_CREATE that answers -1 destroys the window without sending WM_DESTROY")) {
    EXPECT_TRUE(destroyed);
  }
}

TEST(Window, OnlyItsOwnThreadDestroysIt) {
  HWND hwnd = make_message_window();
  ASSERT_TRUE(IsWindow(hwnd));
  BOOL from_other = TRUE;
  DWORD error = 0;
  std::thread([&] {
    from_other = DestroyWindow(hwnd);
    error = GetLastError();
  }).join();
  EXPECT_FALSE(from_other);
  EXPECT_EQ(error, ERROR_ACCESS_DENIED);
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(DestroyWindow(hwnd));
  EXPECT_FALSE(IsWindow(hwnd));
  SetLastError(0);
  EXPECT_FALSE(DestroyWindow(hwnd));
  if (!testing::wine_differs("DestroyWindow of a destroyed window fails with ERROR_ACCESS_DENIED, not "
                             "ERROR_INVALID_WINDOW_HANDLE")) {
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  }
}

TEST(Window, DestroyingSendsDestroyThenNcDestroy) {
  std::vector<UINT> seen;
  HWND hwnd = make_message_window();
  testing::handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY || message == WM_NCDESTROY) seen.push_back(message);
    return std::nullopt;
  };
  EXPECT_TRUE(DestroyWindow(hwnd));
  testing::handler = nullptr;
  EXPECT_EQ(seen, (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST(Window, CloseMessageDestroysThroughTheDefaultProcedure) {
  HWND hwnd = make_message_window();
  EXPECT_EQ(SendMessageW(hwnd, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST(Window, ShowWindowAnswersThePreviousVisibility) {
  HWND hwnd = make_window();
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNA));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION, 0);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE, 0);
  DestroyWindow(hwnd);
}

TEST(Window, SetWindowPosMovesSizesAndMakesTopmostWithoutActivating) {
  HWND other = make_window(WS_POPUP | WS_VISIBLE);
  HWND hwnd = make_window(WS_POPUP);
  ASSERT_TRUE(SetForegroundWindow(other));
  ASSERT_TRUE(SetWindowPos(hwnd, HWND_TOPMOST, 10, 20, 300, 80, SWP_NOACTIVATE | SWP_SHOWWINDOW));
  RECT r{};
  ASSERT_TRUE(GetWindowRect(hwnd, &r));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right, 310);
  EXPECT_EQ(r.bottom, 100);
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetForegroundWindow(), other);

  ASSERT_TRUE(SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  ASSERT_TRUE(GetWindowRect(hwnd, &r));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.right, 310);
  DestroyWindow(hwnd);
  DestroyWindow(other);
}

TEST(Window, ExtendedStylesAreKeptAndTopmostOnlyMovesThroughSetWindowPos) {
  DWORD ex = WS_EX_TOOLWINDOW | WS_EX_LAYERED | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT | WS_EX_TOPMOST;
  HWND hwnd = make_window(WS_POPUP, ex);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)) & ex, ex);
  LONG_PTR previous = SetWindowLongPtrW(hwnd, GWL_EXSTYLE, WS_EX_LAYERED);
  EXPECT_EQ(static_cast<DWORD>(previous) & ex, ex);
  auto now = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  EXPECT_NE(now & WS_EX_TOPMOST, 0u);
  EXPECT_EQ(now & WS_EX_TRANSPARENT, 0u);
  DestroyWindow(hwnd);
}

TEST(Window, UserDataStartsAtZeroAndKeepsTheLastErrorOnAZeroPreviousValue) {
  HWND hwnd = make_message_window();
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(SetWindowLongPtrW(hwnd, GWLP_USERDATA, 42), 0);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 42);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&testing::test_proc));
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, 4096), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
  DestroyWindow(hwnd);
}

TEST(Window, IconsSetWithWmSetIconAreAnsweredByWmGetIcon) {
  testing::WindowThread other;
  auto icon = reinterpret_cast<HICON>(ULONG_PTR{0x5A5A0});
  EXPECT_EQ(SendMessageW(other.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_EQ(SendMessageW(other.hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)), 0);
  EXPECT_EQ(SendMessageW(other.hwnd(), WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(icon));
  EXPECT_EQ(SendMessageW(other.hwnd(), WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(icon));
  EXPECT_EQ(SendMessageW(other.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
}

TEST(Window, CallsOnAnInvalidHandleFailWithInvalidWindowHandle) {
  HWND gone = make_message_window();
  DestroyWindow(gone);
  RECT r;
  POINT p{};
  struct Case {
    const char* call;
    std::function<BOOL()> run;
  };
  std::vector<Case> cases = {
      {"ShowWindow", [&] { return ShowWindow(gone, SW_SHOW); }},
      {"SetWindowPos", [&] { return SetWindowPos(gone, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"GetWindowRect", [&] { return GetWindowRect(gone, &r); }},
      {"ClientToScreen", [&] { return ClientToScreen(gone, &p); }},
      {"BringWindowToTop", [&] { return BringWindowToTop(gone); }},
      {"GetWindowLongPtrW", [&] { return static_cast<BOOL>(GetWindowLongPtrW(gone, GWL_STYLE)); }},
      {"SendMessageW", [&] { return static_cast<BOOL>(SendMessageW(gone, WM_NULL, 0, 0)); }},
      {"PostMessageW", [&] { return PostMessageW(gone, WM_NULL, 0, 0); }},
      {"SetForegroundWindow", [&] { return SetForegroundWindow(gone); }},
  };
  for (const auto& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(c.run()) << c.call;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE) << c.call;
  }
  EXPECT_FALSE(IsWindow(gone));
  EXPECT_FALSE(IsWindowVisible(gone));
}

TEST(Window, AWindowOwnsItsRegionAndDeletesTheOneItReplaces) {
  HWND hwnd = make_window(WS_POPUP);
  HRGN first = CreateRectRgn(0, 0, 10, 10);
  HRGN second = CreateRoundRectRgn(0, 0, 40, 40, 8, 8);
  ASSERT_NE(SetWindowRgn(hwnd, first, TRUE), 0);
  ASSERT_NE(SetWindowRgn(hwnd, second, TRUE), 0);
  RECT box{};
  EXPECT_EQ(GetRgnBox(first, &box), 0);
  if (!testing::wine_differs("SetWindowRgn copies the region and deletes the caller's handle at once")) {
    EXPECT_NE(GetRgnBox(second, &box), 0);
  }
  DestroyWindow(hwnd);
  EXPECT_EQ(GetRgnBox(second, &box), 0);
  EXPECT_EQ(SetWindowRgn(hwnd, nullptr, TRUE), 0);
}

TEST(Window, AMessageOnlyWindowTakesMessagesButIsNeverShown) {
  HWND hwnd = make_message_window();
  ASSERT_TRUE(IsWindow(hwnd));
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  ASSERT_TRUE(PostMessageW(hwnd, WM_APP, 5, 0));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, hwnd, WM_APP, WM_APP, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, hwnd);
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
  DestroyWindow(hwnd);
}

TEST(Window, ClientToScreenAddsTheWindowOrigin) {
  HWND hwnd = make_window(WS_POPUP);
  ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 50, 60, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE));
  POINT p{5, 7};
  ASSERT_TRUE(ClientToScreen(hwnd, &p));
  EXPECT_EQ(p.x, 55);
  EXPECT_EQ(p.y, 67);
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace quorbin::os
