#include <gtest/gtest.h>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

TEST(Menu, ItemsAreAppendedToALiveMenuOnly) {
  HMENU menu = CreatePopupMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(AppendMenuW(menu, MF_STRING, 1, u"Show Quorbin"));
  EXPECT_TRUE(AppendMenuW(menu, MF_SEPARATOR, 0, nullptr));
  EXPECT_TRUE(AppendMenuW(menu, MF_STRING | MF_GRAYED, 2, u"Hide"));
  EXPECT_TRUE(DestroyMenu(menu));
  SetLastError(0);
  EXPECT_FALSE(AppendMenuW(menu, MF_STRING, 3, u"Quit"));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
  SetLastError(0);
  EXPECT_FALSE(DestroyMenu(menu));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
}

TEST(Menu, TrackingADestroyedMenuFailsWithoutShowingIt) {
  HWND owner = testing::make_window();
  HMENU menu = CreatePopupMenu();
  DestroyMenu(menu);
  SetLastError(0);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
  SetLastError(0);
  EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 10, 10, owner, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
  DestroyWindow(owner);
}

TEST(Menu, TrackingForAWindowThatDoesNotExistFails) {
  HWND gone = testing::make_window();
  DestroyWindow(gone);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, u"Quit");
  SetLastError(0);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, gone, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  DestroyMenu(menu);
}

}  // namespace
}  // namespace quorbin::os
