#include <gtest/gtest.h>

#include <thread>

#include "os/win32.hpp"
#include "conformance/keyboard_input.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

constexpr UINT kVk = 0x7C;  // F13: free on any desktop the tests run on
constexpr UINT kMods = MOD_CONTROL | MOD_ALT;
const HWND kThreadOnly = reinterpret_cast<HWND>(LONG_PTR{-1});

using testing::key;

TEST(HotKey, ACombinationIsRegisteredOnceWhateverTheIdOrThread) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, kMods | MOD_NOREPEAT, kVk));
  SetLastError(0);
  EXPECT_FALSE(RegisterHotKey(nullptr, 2, kMods, kVk));
  EXPECT_EQ(GetLastError(), ERROR_HOTKEY_ALREADY_REGISTERED);
  BOOL elsewhere = TRUE;
  DWORD error = 0;
  std::thread([&] {
    elsewhere = RegisterHotKey(nullptr, 1, kMods, kVk);
    error = GetLastError();
  }).join();
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(error, ERROR_HOTKEY_ALREADY_REGISTERED);
  EXPECT_TRUE(UnregisterHotKey(nullptr, 1));
  SetLastError(0);
  EXPECT_FALSE(UnregisterHotKey(nullptr, 1));
  EXPECT_EQ(GetLastError(), ERROR_HOTKEY_NOT_REGISTERED);
}

TEST(HotKey, AnotherThreadsWindowCannotTakeAHotKey) {
  testing::WindowThread other;
  SetLastError(0);
  EXPECT_FALSE(RegisterHotKey(other.hwnd(), 1, kMods, kVk));
  EXPECT_EQ(GetLastError(), ERROR_WINDOW_OF_OTHER_THREAD);
}

TEST(HotKey, TypingTheCombinationPostsAThreadMessage) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 9, kMods, kVk));
  INPUT keys[] = {key(VK_CONTROL),
                  key(VK_MENU),
                  key(kVk),
                  key(kVk, KEYEVENTF_KEYUP),
                  key(VK_MENU, KEYEVENTF_KEYUP),
                  key(VK_CONTROL, KEYEVENTF_KEYUP)};
  ASSERT_EQ(SendInput(6, keys, sizeof(INPUT)), 6u);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, kThreadOnly, WM_HOTKEY, WM_HOTKEY), TRUE);
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.wParam, 9u);
  EXPECT_EQ(msg.lParam, static_cast<LPARAM>(kMods | (kVk << 16)));
  EXPECT_TRUE(UnregisterHotKey(nullptr, 9));
}

}  // namespace
}  // namespace quorbin::os
