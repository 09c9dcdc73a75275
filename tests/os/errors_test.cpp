#include <gtest/gtest.h>

#include <thread>

#include "os/os_error.hpp"
#include "os/win32.hpp"

namespace quorbin::os {
namespace {

TEST(LastError, IsKeptPerThread) {
  SetLastError(ERROR_ACCESS_DENIED);
  DWORD seen_elsewhere = 1;
  std::thread([&] { seen_elsewhere = GetLastError(); }).join();
  EXPECT_EQ(seen_elsewhere, ERROR_SUCCESS);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(LastError, FormatMessageGivesTheSystemTextWithItsLineEnd) {
  WCHAR buffer[128];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_ACCESS_DENIED, 0,
                           buffer, 128, nullptr);
  ASSERT_GT(n, 2u);
  EXPECT_EQ(std::u16string_view(buffer, n), u"Access is denied.\r\n");
  EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, buffer, 4, nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(LastError, LogTextNamesCategoryCodeAndMessage) {
  EXPECT_EQ(os_error_text(ERROR_CLIPBOARD_NOT_OPEN), "OSError (1418): Thread does not have a clipboard open.");
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(last_os_error_text(), "OSError (1400): Invalid window handle.");
  EXPECT_EQ(os_error_text(0xDEAD), "OSError (57005): Unknown error 0xdead");
}

}  // namespace
}  // namespace quorbin::os
