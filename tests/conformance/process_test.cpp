#include <gtest/gtest.h>

#include <string>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

TEST(Process, AWindowNamesItsThreadAndProcess) {
  HWND hwnd = testing::make_message_window();
  DWORD pid = 0;
  EXPECT_EQ(GetWindowThreadProcessId(hwnd, &pid), GetCurrentThreadId());
  EXPECT_EQ(pid, GetCurrentProcessId());
  EXPECT_EQ(GetWindowThreadProcessId(hwnd, nullptr), GetCurrentThreadId());
  DestroyWindow(hwnd);
  SetLastError(0);
  EXPECT_EQ(GetWindowThreadProcessId(hwnd, &pid), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(Process, TheImageNameOfTheOwnProcessIsItsModule) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId());
  ASSERT_NE(process, nullptr);
  WCHAR path[260];
  DWORD size = 260;
  ASSERT_TRUE(QueryFullProcessImageNameW(process, 0, path, &size));
  std::u16string image(path, size);
  ASSERT_GT(image.size(), 4u);
  EXPECT_EQ(image.substr(image.size() - 4), u".exe");
  std::u16string file = image.substr(image.find_last_of(u'\\') + 1);
  EXPECT_EQ(GetModuleHandleW(file.c_str()), GetModuleHandleW(nullptr));

  DWORD small = 4;
  SetLastError(0);
  EXPECT_FALSE(QueryFullProcessImageNameW(process, 0, path, &small));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_TRUE(CloseHandle(process));
  SetLastError(0);
  EXPECT_FALSE(CloseHandle(process));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Process, BadProcessIdsAndModulesFail) {
  SetLastError(0);
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, 0), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_EQ(GetModuleHandleW(u"no-such-module-here.dll"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

}  // namespace
}  // namespace quorbin::os
