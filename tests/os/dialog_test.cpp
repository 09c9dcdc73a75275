#include <gtest/gtest.h>

#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

// Only what fails before a dialog would appear: these hold without a user at the screen.
TEST(FileDialog, AWrongStructureSizeFailsWithItsExtendedError) {
  WCHAR file[260] = u"";
  for (auto* dialog : {&GetOpenFileNameW, &GetSaveFileNameW}) {
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn - 8;
    ofn.lpstrFile = file;
    ofn.nMaxFile = 260;
    EXPECT_FALSE(dialog(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
  }
}

TEST(MessageBox, AnOwnerThatDoesNotExistFails) {
  HWND gone = testing::make_window();
  DestroyWindow(gone);
  SetLastError(0);
  EXPECT_EQ(MessageBoxW(gone, u"text", u"caption", MB_OK), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

}  // namespace
}  // namespace quorbin::os
