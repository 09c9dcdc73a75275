#include <gtest/gtest.h>

#include <string>

#include "conformance/folder_sandbox.hpp"
#include "os/win32.hpp"

namespace quorbin::os {
namespace {

constexpr INT kShowNormal = 1;  // SW_SHOWNORMAL

TEST(Folders, WindowsDirectoryFollowsTheBufferConvention) {
  const UINT needed = GetWindowsDirectoryW(nullptr, 0);
  ASSERT_GT(needed, 1u);
  std::u16string small(needed - 1, u'#');
  EXPECT_EQ(GetWindowsDirectoryW(small.data(), needed - 1), needed);  // too small: the size, nothing written
  EXPECT_EQ(small, std::u16string(needed - 1, u'#'));
  std::u16string path(needed, u'#');
  ASSERT_EQ(GetWindowsDirectoryW(path.data(), needed), needed - 1);
  EXPECT_EQ(path[needed - 1], u'\0');
  path.resize(needed - 1);
  std::u16string tail = path.substr(path.size() - 8);
  for (auto& c : tail) c = c >= u'A' && c <= u'Z' ? c + 32 : c;
  EXPECT_EQ(tail, u"\\windows");
}

TEST(Folders, KnownFoldersComeBackAsTaskMemory) {
  for (const KNOWNFOLDERID* id : {&FOLDERID_RoamingAppData, &FOLDERID_LocalAppData}) {
    PWSTR path = nullptr;
    ASSERT_EQ(SHGetKnownFolderPath(*id, 0, nullptr, &path), S_OK);
    ASSERT_NE(path, nullptr);
    std::u16string_view text(path);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), u'\\');
    EXPECT_NE(text.back(), u'/');
    CoTaskMemFree(path);
  }
}

TEST(Folders, AnUnknownFolderFailsWithANullPath) {
  constexpr KNOWNFOLDERID kNoSuchFolder{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
  PWSTR path = reinterpret_cast<PWSTR>(&path);  // must be overwritten
  EXPECT_LT(SHGetKnownFolderPath(kNoSuchFolder, 0, nullptr, &path), 0);
  EXPECT_EQ(path, nullptr);
  CoTaskMemFree(path);
}

TEST(Environment, VariablesFollowTheBufferConvention) {
  test::FolderSandbox sandbox;
  sandbox.set("QUORBIN_TEST_VALUE", "abc");
  EXPECT_EQ(GetEnvironmentVariableW(u"QUORBIN_TEST_VALUE", nullptr, 0), 4u);
  WCHAR buffer[8];
  EXPECT_EQ(GetEnvironmentVariableW(u"QUORBIN_TEST_VALUE", buffer, 3), 4u);
  ASSERT_EQ(GetEnvironmentVariableW(u"QUORBIN_TEST_VALUE", buffer, 8), 3u);
  EXPECT_EQ(std::u16string_view(buffer), u"abc");
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetEnvironmentVariableW(u"QUORBIN_TEST_SURELY_UNSET", buffer, 8), 0u);
  EXPECT_EQ(GetLastError(), ERROR_ENVVAR_NOT_FOUND);
}

TEST(Shell, OpeningAFileThatDoesNotExistFails) {
  test::FolderSandbox sandbox;
  std::u16string missing = (sandbox.root() / "gone.txt").u16string();
  SetLastError(ERROR_SUCCESS);
  auto result = reinterpret_cast<std::intptr_t>(ShellExecuteW(nullptr, u"open", missing.c_str(), nullptr, nullptr, kShowNormal));
  EXPECT_LE(result, 32);
  EXPECT_EQ(result, SE_ERR_FNF);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace quorbin::os
