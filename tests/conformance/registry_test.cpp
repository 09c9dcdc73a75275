#include <gtest/gtest.h>

#include <string>

#include "os/win32.hpp"

namespace quorbin::os {
namespace {

// The registry's answers are LSTATUS values, signed unlike the error constants.
constexpr LSTATUS kSuccess = ERROR_SUCCESS;
constexpr LSTATUS kNotFound = ERROR_FILE_NOT_FOUND;
constexpr LSTATUS kMoreData = ERROR_MORE_DATA;
constexpr LSTATUS kDenied = ERROR_ACCESS_DENIED;
constexpr LSTATUS kBadHandle = ERROR_INVALID_HANDLE;

constexpr WCHAR kTestKey[] = u"Software\\QuorbinTests\\Registry";

const BYTE* bytes(const std::u16string& text) { return reinterpret_cast<const BYTE*>(text.c_str()); }
DWORD size_with_nul(const std::u16string& text) { return static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR)); }

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key_, &disposition),
              kSuccess);
  }
  void TearDown() override {
    RegDeleteValueW(key_, u"Quorbin");
    RegCloseKey(key_);
  }
  HKEY key_ = nullptr;
};

TEST_F(Registry, AStringValueIsReadBackAfterASizeQuery) {
  const std::u16string command = u"\"C:\\Program Files\\Quorbin\\quorbin.exe\" --autostart";
  ASSERT_EQ(RegSetValueExW(key_, u"Quorbin", 0, REG_SZ, bytes(command), size_with_nul(command)), kSuccess);
  DWORD type = 0;
  DWORD size = 0;
  ASSERT_EQ(RegQueryValueExW(key_, u"quorbin", nullptr, &type, nullptr, &size), kSuccess);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, size_with_nul(command));
  std::u16string read(size / sizeof(WCHAR), u'\0');
  ASSERT_EQ(RegQueryValueExW(key_, u"Quorbin", nullptr, &type, reinterpret_cast<BYTE*>(read.data()), &size),
            kSuccess);
  EXPECT_EQ(read, command + u'\0');
}

TEST_F(Registry, ASmallBufferAnswersMoreDataWithTheSizeNeeded) {
  const std::u16string text = u"quorbin.exe";
  ASSERT_EQ(RegSetValueExW(key_, u"Quorbin", 0, REG_SZ, bytes(text), size_with_nul(text)), kSuccess);
  BYTE small[4]{};
  DWORD size = sizeof small;
  EXPECT_EQ(RegQueryValueExW(key_, u"Quorbin", nullptr, nullptr, small, &size), kMoreData);
  EXPECT_EQ(size, size_with_nul(text));
}

TEST_F(Registry, AMissingValueOrKeyIsFileNotFound) {
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key_, u"Quorbin", nullptr, nullptr, nullptr, &size), kNotFound);
  EXPECT_EQ(RegDeleteValueW(key_, u"Quorbin"), kNotFound);
  HKEY missing = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\QuorbinTests\\NoSuchKey", 0, KEY_READ, &missing),
            kNotFound);
}

TEST_F(Registry, ADeletedValueIsGone) {
  const std::u16string text = u"x";
  ASSERT_EQ(RegSetValueExW(key_, u"Quorbin", 0, REG_SZ, bytes(text), size_with_nul(text)), kSuccess);
  EXPECT_EQ(RegDeleteValueW(key_, u"QUORBIN"), kSuccess);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key_, u"Quorbin", nullptr, nullptr, nullptr, &size), kNotFound);
}

TEST_F(Registry, CreatingAnExistingKeyOpensItAndOpeningIgnoresCase) {
  HKEY again = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_READ, nullptr, &again, &disposition),
            kSuccess);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(again);
  HKEY opened = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\quorbintests\\REGISTRY", 0, KEY_READ, &opened),
            kSuccess);
  EXPECT_EQ(RegCloseKey(opened), kSuccess);
}

TEST_F(Registry, AReadOnlyHandleCannotWrite) {
  HKEY read_only = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kTestKey, 0, KEY_READ, &read_only), kSuccess);
  const std::u16string text = u"x";
  EXPECT_EQ(RegSetValueExW(read_only, u"Quorbin", 0, REG_SZ, bytes(text), size_with_nul(text)), kDenied);
  EXPECT_EQ(RegDeleteValueW(read_only, u"Quorbin"), kDenied);
  RegCloseKey(read_only);
}

TEST_F(Registry, AClosedHandleIsInvalid) {
  HKEY opened = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kTestKey, 0, KEY_READ, &opened), kSuccess);
  ASSERT_EQ(RegCloseKey(opened), kSuccess);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(opened, u"Quorbin", nullptr, nullptr, nullptr, &size), kBadHandle);
  EXPECT_EQ(RegCloseKey(opened), kBadHandle);
}

}  // namespace
}  // namespace quorbin::os
