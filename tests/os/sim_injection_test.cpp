// Injected failures: each call fails with its own failure value and the injected error, and is
// journaled with its arguments.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

TEST(SimInjection, EachCallFailsTheWayWindowsReportsIt) {
  HWND hwnd = os::testing::make_message_window();
  MSG msg;
  MONITORINFO info{sizeof info, {}, {}, 0};
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  struct Case {
    const char* call;
    std::function<bool()> failed;
  };
  std::vector<Case> cases = {
      {"OpenClipboard", [&] { return !OpenClipboard(hwnd); }},
      {"GetClipboardData", [] { return GetClipboardData(CF_UNICODETEXT) == nullptr; }},
      {"CreateWindowExW", [] { return os::testing::make_message_window() == nullptr; }},
      {"SetTimer", [&] { return SetTimer(hwnd, 1, 10, nullptr) == 0; }},
      {"RegisterHotKey", [] { return !RegisterHotKey(nullptr, 1, MOD_ALT, 'K'); }},
      {"SendInput", [&] { return SendInput(1, &input, sizeof input) == 0; }},
      {"GetMessageW", [&] { return GetMessageW(&msg, nullptr, 0, 0) == -1; }},
      {"PostMessageW", [&] { return !PostMessageW(hwnd, WM_APP, 0, 0); }},
      {"GetMonitorInfoW", [&] { return !GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &info); }},
      {"AddClipboardFormatListener", [&] { return !AddClipboardFormatListener(hwnd); }},
  };
  for (const auto& c : cases) {
    inject_failure(c.call, ERROR_NOT_ENOUGH_MEMORY, 1);
    SetLastError(0);
    EXPECT_TRUE(c.failed()) << c.call;
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY) << c.call;
  }
  EXPECT_TRUE(PostMessageW(hwnd, WM_APP, 0, 0));  // the injection was for one call only
  DestroyWindow(hwnd);
}

TEST(SimInjection, TheJournalKeepsCallsInOrderWithTheirArguments) {
  HWND hwnd = os::testing::make_message_window();
  clear_journal();
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ShowWindow(hwnd, SW_HIDE);
  RegisterClipboardFormatW(u"HTML Format");
  auto entries = journal();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].call, "SetWindowPos");
  EXPECT_EQ(entries[0].args, fmt::format("{}, {}, 0, 0, 0, 0, 0x53", static_cast<const void*>(hwnd),
                                         static_cast<const void*>(HWND_TOPMOST)));
  EXPECT_EQ(entries[1].call, "ShowWindow");
  EXPECT_EQ(entries[2].args, "\"HTML Format\"");
  EXPECT_LE(entries[0].at, entries[2].at);
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace quorbin::os::sim
