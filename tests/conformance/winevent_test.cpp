#include <gtest/gtest.h>

#include <vector>

#include "os/win32.hpp"
#include "conformance/wine.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

struct Event {
  HWND hwnd;
  LONG object;
  DWORD thread;
  DWORD called_on;
};
std::vector<Event> events;

void on_foreground(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG, DWORD thread, DWORD) {
  if (event == EVENT_SYSTEM_FOREGROUND) events.push_back({hwnd, object, thread, GetCurrentThreadId()});
}

// Runs this thread's loop until a message posted behind whatever is pending comes back.
void pump_pending() {
  HWND marker = testing::make_message_window();
  PostMessageW(marker, WM_APP, 0, 0);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0 && msg.message != WM_APP) DispatchMessageW(&msg);
  DestroyWindow(marker);
}

TEST(WinEvent, ForegroundChangesCallBackOnTheInstallingThreadsLoop) {
  QUORBIN_SKIP_UNDER_WINE("the foreground WinEvent is never delivered");
  events.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, on_foreground, 0, 0,
                                       WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  testing::WindowThread other({}, WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(SetForegroundWindow(other.hwnd()));
  pump_pending();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().hwnd, other.hwnd());
  EXPECT_EQ(events.back().object, OBJID_WINDOW);
  EXPECT_EQ(events.back().thread, other.id());
  EXPECT_EQ(events.back().called_on, GetCurrentThreadId());
  EXPECT_TRUE(UnhookWinEvent(hook));
  EXPECT_FALSE(UnhookWinEvent(hook));
}

TEST(WinEvent, SkippingTheOwnProcessHearsNothingOfIt) {
  events.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, on_foreground, 0, 0,
                                       WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  ASSERT_NE(hook, nullptr);
  HWND hwnd = testing::make_window(WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(SetForegroundWindow(hwnd));
  pump_pending();
  EXPECT_TRUE(events.empty());
  UnhookWinEvent(hook);
  DestroyWindow(hwnd);
}

TEST(WinEvent, BadRangesAndMissingCallbacksAreRefused) {
  EXPECT_EQ(SetWinEventHook(EVENT_SYSTEM_FOREGROUND + 1, EVENT_SYSTEM_FOREGROUND, nullptr, on_foreground, 0, 0,
                            WINEVENT_OUTOFCONTEXT),
            nullptr);
  EXPECT_EQ(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, nullptr, 0, 0, WINEVENT_OUTOFCONTEXT), nullptr);
}

}  // namespace
}  // namespace quorbin::os
