#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conformance/folder_sandbox.hpp"
#include "os/win32.hpp"
#include "conformance/wine.hpp"

namespace quorbin::os {
namespace {

class Dpapi : public ::testing::Test {
 protected:
  // The blob of `secret`, copied out of the system's buffer.
  std::vector<BYTE> protect(const std::string& secret, DATA_BLOB* entropy = nullptr,
                            LPCWSTR description = nullptr) {
    DATA_BLOB in{DWORD(secret.size()), reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
    DATA_BLOB out{};
    EXPECT_TRUE(CryptProtectData(&in, description, entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
    std::vector<BYTE> blob(out.pbData, out.pbData + out.cbData);
    EXPECT_EQ(LocalFree(out.pbData), nullptr);
    return blob;
  }

  // The secret, or the error of a failed unprotection.
  struct Opened {
    std::string secret;
    DWORD error = ERROR_SUCCESS;
  };
  Opened unprotect(std::vector<BYTE> blob, DATA_BLOB* entropy = nullptr) {
    DATA_BLOB in{DWORD(blob.size()), blob.data()};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
      return {{}, GetLastError()};
    std::string secret(reinterpret_cast<char*>(out.pbData), out.cbData);
    EXPECT_EQ(LocalFree(out.pbData), nullptr);
    return {secret};
  }

  test::FolderSandbox sandbox_;
};

DATA_BLOB blob_of(std::string& bytes) { return DATA_BLOB{DWORD(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())}; }

TEST_F(Dpapi, RoundTripGivesBackTheSecretAndItsDescription) {
  std::string pepper = "pepper";
  DATA_BLOB entropy = blob_of(pepper);
  std::vector<BYTE> blob = protect("4111111111111111", &entropy, u"card number");
  EXPECT_EQ(std::string(blob.begin(), blob.end()).find("4111111111111111"), std::string::npos);

  DATA_BLOB in{DWORD(blob.size()), blob.data()};
  DATA_BLOB out{};
  LPWSTR description = nullptr;
  ASSERT_TRUE(CryptUnprotectData(&in, &description, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.pbData), out.cbData), "4111111111111111");
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(std::u16string_view(description), u"card number");
  EXPECT_EQ(LocalFree(out.pbData), nullptr);
  EXPECT_EQ(LocalFree(description), nullptr);
}

TEST_F(Dpapi, TwoProtectionsOfOneSecretDiffer) {
  std::vector<BYTE> first = protect("hunter2");
  std::vector<BYTE> second = protect("hunter2");
  EXPECT_NE(first, second);
  EXPECT_EQ(unprotect(first).secret, "hunter2");
  EXPECT_EQ(unprotect(second).secret, "hunter2");
}

TEST_F(Dpapi, OtherOrMissingEntropyFailsWithInvalidData) {
  std::string right = "right", wrong = "wrong";
  DATA_BLOB right_entropy = blob_of(right), wrong_entropy = blob_of(wrong);
  std::vector<BYTE> with_entropy = protect("secret", &right_entropy);
  EXPECT_EQ(unprotect(with_entropy, &wrong_entropy).error, ERROR_INVALID_DATA);
  EXPECT_EQ(unprotect(with_entropy).error, ERROR_INVALID_DATA);
  EXPECT_EQ(unprotect(protect("secret"), &right_entropy).error, ERROR_INVALID_DATA);
  EXPECT_EQ(unprotect(with_entropy, &right_entropy).secret, "secret");
}

TEST_F(Dpapi, ATamperedBlobFailsWithInvalidData) {
  std::vector<BYTE> blob = protect("secret");
  blob.back() ^= 0x01;
  EXPECT_EQ(unprotect(blob).error, ERROR_INVALID_DATA);
}

TEST_F(Dpapi, AnEmptySecretStillComesBackInABuffer) {
  std::vector<BYTE> blob = protect("");
  DATA_BLOB in{DWORD(blob.size()), blob.data()};
  DATA_BLOB out{};
  ASSERT_TRUE(CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
  EXPECT_EQ(out.cbData, 0u);
  EXPECT_NE(out.pbData, nullptr);
  EXPECT_EQ(LocalFree(out.pbData), nullptr);
}

TEST_F(Dpapi, MissingInputOrOutputIsAnInvalidParameter) {
  std::string secret = "s";
  DATA_BLOB in = blob_of(secret);
  DATA_BLOB out{};
  EXPECT_FALSE(CryptProtectData(nullptr, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(CryptUnprotectData(nullptr, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(DpapiErrors, SystemTextsNameTheFailures) {
  QUORBIN_SKIP_UNDER_WINE("its system message texts are worded differently");
  struct Case {
    DWORD code;
    std::u16string_view text;
  } cases[] = {
      {static_cast<DWORD>(NTE_BAD_KEY_STATE), u"Key not valid for use in specified state.\r\n"},
      {ERROR_INVALID_DATA, u"The data is invalid.\r\n"},
  };
  for (const auto& c : cases) {
    WCHAR buffer[128];
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, c.code, 0, buffer,
                             128, nullptr);
    EXPECT_EQ(std::u16string_view(buffer, n), c.text) << c.code;
  }
}

}  // namespace
}  // namespace quorbin::os
