// What the end of a thread releases: its windows (without messages), its queue, the clipboard it
// held, its hot keys and its hooks.
#include <gtest/gtest.h>

#include <thread>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

void never_called(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) { FAIL() << "a dead thread's hook ran"; }

TEST(SimLifetime, AnEndedThreadLeavesNothingBehind) {
  HWND hwnd = nullptr;
  DWORD id = 0;
  bool destroy_seen = false;
  std::thread([&] {
    os::testing::handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_DESTROY) destroy_seen = true;
      return std::nullopt;
    };
    hwnd = os::testing::make_window(WS_POPUP | WS_VISIBLE);
    id = GetCurrentThreadId();
    ASSERT_TRUE(SetForegroundWindow(hwnd));
    ASSERT_TRUE(OpenClipboard(hwnd));
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'L'));
    ASSERT_NE(SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, never_called, 0, 0,
                              WINEVENT_OUTOFCONTEXT),
              nullptr);
  }).join();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(destroy_seen);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'L'));
  EXPECT_FALSE(PostThreadMessageW(id, WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
}

}  // namespace
}  // namespace quorbin::os::sim
