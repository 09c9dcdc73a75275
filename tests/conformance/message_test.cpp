#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "os/win32.hpp"
#include "conformance/wine.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

using testing::make_message_window;

std::vector<UINT> drain(HWND hwnd, UINT min = 0, UINT max = 0) {
  std::vector<UINT> out;
  MSG msg;
  while (PeekMessageW(&msg, hwnd, min, max, PM_REMOVE)) out.push_back(msg.message);
  return out;
}

TEST(Messages, PostedMessagesArriveInOrderAndFiltersLeaveTheOthersQueued) {
  HWND hwnd = make_message_window();
  for (UINT m : {WM_APP + 1, WM_APP + 2, WM_APP + 3}) ASSERT_TRUE(PostMessageW(hwnd, m, m, 0));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, hwnd, WM_APP + 2, WM_APP + 2, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_APP + 2u);
  EXPECT_EQ(msg.hwnd, hwnd);
  EXPECT_EQ(msg.wParam, WM_APP + 2u);
  ASSERT_EQ(GetMessageW(&msg, hwnd, WM_APP + 2, WM_APP + 3), TRUE);
  EXPECT_EQ(msg.message, WM_APP + 2u);
  EXPECT_EQ(drain(hwnd), (std::vector<UINT>{WM_APP + 1, WM_APP + 3}));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  DestroyWindow(hwnd);
}

TEST(Messages, QuitComesOnceThePostedMessagesAreTaken) {
  HWND hwnd = make_message_window();
  PostMessageW(hwnd, WM_APP, 0, 0);
  PostQuitMessage(3);
  PostMessageW(hwnd, WM_APP + 1, 0, 0);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, WM_APP);
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, WM_APP + 1u);
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  DestroyWindow(hwnd);
}

TEST(Messages, ThreadMessagesHaveNoWindowAndAnInvalidThreadIsRefused) {
  HWND hwnd = make_message_window();
  PostMessageW(hwnd, WM_APP, 0, 0);
  ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP + 1, 5, 6));
  ASSERT_TRUE(PostMessageW(nullptr, WM_APP + 2, 0, 0));
  auto thread_only = reinterpret_cast<HWND>(LONG_PTR{-1});
  EXPECT_EQ(drain(thread_only), (std::vector<UINT>{WM_APP + 1, WM_APP + 2}));
  EXPECT_EQ(drain(nullptr), (std::vector<UINT>{WM_APP}));

  SetLastError(0);
  EXPECT_FALSE(PostThreadMessageW(0xFFFFFFF0, WM_APP, 0, 0));
  if (!testing::wine_differs("an unknown thread id fails with ERROR_INVALID_PARAMETER, not ERROR_INVALID_THREAD_ID")) {
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
  }
  DestroyWindow(hwnd);
}

TEST(Messages, AQueueHoldsTenThousandPostedMessages) {
  QUORBIN_SKIP_UNDER_WINE("message queues have no 10,000-message quota");
  HWND hwnd = make_message_window();
  for (int i = 0; i < 10000; ++i) ASSERT_TRUE(PostMessageW(hwnd, WM_APP, 0, 0)) << i;
  SetLastError(0);
  EXPECT_FALSE(PostMessageW(hwnd, WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_QUOTA);
  EXPECT_EQ(drain(hwnd).size(), 10000u);
  DestroyWindow(hwnd);
}

TEST(Messages, AnInvalidWindowFilterFails) {
  HWND gone = make_message_window();
  DestroyWindow(gone);
  MSG msg;
  SetLastError(0);
  EXPECT_EQ(GetMessageW(&msg, gone, 0, 0), -1);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  SetLastError(0);
  EXPECT_FALSE(PeekMessageW(&msg, gone, 0, 0, PM_REMOVE));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(Messages, DispatchCallsTheWindowProcedureWithTheMessage) {
  HWND hwnd = make_message_window();
  testing::handler = [&](HWND target, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_APP && target == hwnd) return static_cast<LRESULT>(wparam + lparam);
    return std::nullopt;
  };
  PostMessageW(hwnd, WM_APP, 40, 2);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, hwnd, 0, 0), TRUE);
  EXPECT_EQ(DispatchMessageW(&msg), 42);
  testing::handler = nullptr;
  DestroyWindow(hwnd);
}

TEST(Messages, ASentMessageRunsOnTheWindowsThreadInsideItsOwnMessageCall) {
  HWND hwnd = make_message_window();
  DWORD ran_on = 0;
  testing::handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_APP + 2) return std::nullopt;
    ran_on = GetCurrentThreadId();
    return 99;
  };
  PostMessageW(hwnd, WM_APP + 1, 0, 0);
  LRESULT answer = 0;
  std::thread sender([&] {
    answer = SendMessageW(hwnd, WM_APP + 2, 0, 0);
    PostMessageW(hwnd, WM_APP + 3, 0, 0);
  });
  // The filter lets only WM_APP + 3 out, yet the sent message is run on the way.
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, hwnd, WM_APP + 3, WM_APP + 3), TRUE);
  sender.join();
  testing::handler = nullptr;
  EXPECT_EQ(ran_on, GetCurrentThreadId());
  EXPECT_EQ(answer, 99);
  EXPECT_EQ(drain(hwnd), (std::vector<UINT>{WM_APP + 1}));
  DestroyWindow(hwnd);
}

TEST(Messages, ASenderAnswersMessagesSentToItWhileItWaits) {
  HWND mine = make_message_window();
  testing::handler = [](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_APP + 1) return static_cast<LRESULT>(wparam * 2);
    return std::nullopt;
  };
  // The other thread, asked for a value, first asks this one, which is blocked in SendMessageW.
  testing::WindowThread other([mine](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_APP) return SendMessageW(mine, WM_APP + 1, wparam, 0) + 1;
    return std::nullopt;
  });
  EXPECT_EQ(SendMessageW(other.hwnd(), WM_APP, 20, 0), 41);
  testing::handler = nullptr;
  DestroyWindow(mine);
}

TEST(Messages, SendingToAWindowWhoseThreadEndedFails) {
  HWND orphan = nullptr;
  std::thread([&] { orphan = make_message_window(); }).join();
  EXPECT_FALSE(IsWindow(orphan));
  SetLastError(0);
  EXPECT_EQ(SendMessageW(orphan, WM_APP, 0, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(Messages, PostedMessagesWakeAThreadBlockedInGetMessage) {
  std::atomic<int> received{0};
  testing::WindowThread other([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_APP) ++received;
    return std::nullopt;
  });
  for (int i = 0; i < 5; ++i) PostMessageW(other.hwnd(), WM_APP, 0, 0);
  // A sent message is answered after the posted ones were dispatched by the loop ahead of it.
  SendMessageW(other.hwnd(), WM_NULL, 0, 0);
  other.stop();
  EXPECT_EQ(received.load(), 5);
}

}  // namespace
}  // namespace quorbin::os
