#include <gtest/gtest.h>

#include <vector>

#include "os/win32.hpp"
#include "conformance/wine.hpp"
#include "conformance/keyboard_input.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

using testing::key;

TEST(SendInput, ChecksTheRecordSize) {
  INPUT in = key(VK_SHIFT);
  SetLastError(0);
  EXPECT_EQ(SendInput(1, &in, sizeof(INPUT) - 1), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(SendInput, KeysChangeTheAsynchronousKeyState) {
  INPUT down = key(VK_CONTROL);
  ASSERT_EQ(SendInput(1, &down, sizeof(INPUT)), 1u);
  EXPECT_NE(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
  INPUT up = key(VK_CONTROL, KEYEVENTF_KEYUP);
  ASSERT_EQ(SendInput(1, &up, sizeof(INPUT)), 1u);
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
  keybd_event(VK_MENU, 0, 0, 0);
  EXPECT_NE(GetAsyncKeyState(VK_MENU) & 0x8000, 0);
  keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(GetAsyncKeyState(VK_MENU) & 0x8000, 0);
}

TEST(SendInput, KeysReachTheFocusWindowAndTranslateIntoCharacters) {
  QUORBIN_SKIP_UNDER_WINE("injected keys do not reach a window without a window manager's focus, and the wait never ends");
  HWND hwnd = testing::make_window(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(SetForegroundWindow(hwnd));
  INPUT keys[] = {key(VK_SHIFT),
                  key('A'),
                  key('A', KEYEVENTF_KEYUP),
                  key(VK_SHIFT, KEYEVENTF_KEYUP),
                  key('B'),
                  key('B', KEYEVENTF_KEYUP)};
  ASSERT_EQ(SendInput(6, keys, sizeof(INPUT)), 6u);
  std::u16string typed;
  std::vector<WPARAM> downs;
  MSG msg;
  while (PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_KEYDOWN) downs.push_back(msg.wParam);
    if (msg.message == WM_CHAR) typed += static_cast<char16_t>(msg.wParam);
    TranslateMessage(&msg);
  }
  EXPECT_EQ(downs, (std::vector<WPARAM>{VK_SHIFT, 'A', 'B'}));
  EXPECT_EQ(typed, u"Ab");
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace quorbin::os
