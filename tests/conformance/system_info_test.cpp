#include <gtest/gtest.h>

#include "conformance/wine.hpp"
#include "os/win32.hpp"

namespace quorbin::os {
namespace {

TEST(SystemInfo, RtlGetVersionFillsAWindowsNtVersion) {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_EQ(RtlGetVersion(&info), STATUS_SUCCESS);
  EXPECT_GE(info.dwMajorVersion, 6u);
  EXPECT_GT(info.dwBuildNumber, 0u);
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
}

TEST(SystemInfo, RtlGetVersionRefusesAStructureOfTheWrongSize) {
  QUORBIN_SKIP_UNDER_WINE("Wine fills a structure of any size and answers STATUS_SUCCESS, and writes through a null one");
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info - 2;
  EXPECT_EQ(RtlGetVersion(&info), STATUS_INVALID_PARAMETER);
  EXPECT_EQ(RtlGetVersion(nullptr), STATUS_INVALID_PARAMETER);
}

TEST(SystemInfo, TheUserLocaleNameCountsItsNulAndNeedsRoomForIt) {
  WCHAR name[LOCALE_NAME_MAX_LENGTH];
  int written = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  ASSERT_GT(written, 1);
  std::u16string text(name);
  EXPECT_EQ(static_cast<int>(text.size()) + 1, written);
  EXPECT_EQ(GetUserDefaultLocaleName(name, written - 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace
}  // namespace quorbin::os
