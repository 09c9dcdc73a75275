#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <latch>
#include <thread>

#include "conformance/folder_sandbox.hpp"
#include "os/sim/dpapi_key.hpp"
#include "os/sim/security_control.hpp"
#include "os/win32.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::os::sim {
namespace {

std::vector<BYTE> protect(const std::string& secret) {
  DATA_BLOB in{DWORD(secret.size()), reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
  DATA_BLOB out{};
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return {};
  std::vector<BYTE> blob(out.pbData, out.pbData + out.cbData);
  LocalFree(out.pbData);
  return blob;
}

// The secret, or the last error as text when unprotection fails.
std::string unprotect(std::vector<BYTE> blob) {
  DATA_BLOB in{DWORD(blob.size()), blob.data()};
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
    return "error " + std::to_string(GetLastError());
  std::string secret(reinterpret_cast<char*>(out.pbData), out.cbData);
  LocalFree(out.pbData);
  return secret;
}

const std::string kBadKeyState = "error " + std::to_string(static_cast<DWORD>(NTE_BAD_KEY_STATE));
const std::string kInvalidData = "error " + std::to_string(ERROR_INVALID_DATA);

class SimDpapi : public ::testing::Test {
 protected:
  void SetUp() override { set_current_user(kDefaultUser); }
  std::filesystem::path key_file(std::string_view user = kDefaultUser) const {
    return user_key_file(sandbox_.root() / "local", user);
  }
  test::FolderSandbox sandbox_;
};

TEST_F(SimDpapi, AnotherUsersBlobFailsWithBadKeyState) {
  set_current_user("alice");
  std::vector<BYTE> alices = protect("alice's password");
  set_current_user("bob");
  EXPECT_EQ(unprotect(alices), kBadKeyState);  // bob has no key at all yet
  std::vector<BYTE> bobs = protect("bob's password");
  EXPECT_EQ(unprotect(alices), kBadKeyState);  // nor does his own key open it
  EXPECT_EQ(unprotect(bobs), "bob's password");
  set_current_user("alice");
  EXPECT_EQ(unprotect(alices), "alice's password");
  EXPECT_EQ(unprotect(bobs), kBadKeyState);
}

TEST_F(SimDpapi, EveryChangedByteFails) {
  const std::vector<BYTE> blob = protect("secret");
  // Magic (4), key id (16), nonce (12), the sealed record (4 + 6) and the tag (16).
  ASSERT_EQ(blob.size(), 4u + 16 + 12 + 4 + 6 + 16);
  for (std::size_t i = 0; i < blob.size(); ++i) {
    std::vector<BYTE> changed = blob;
    changed[i] ^= 0x20;
    const bool key_id = i >= 4 && i < 20;
    EXPECT_EQ(unprotect(changed), key_id ? kBadKeyState : kInvalidData) << "byte " << i;
  }
  EXPECT_EQ(unprotect({blob.begin(), blob.begin() + 40}), kInvalidData);
  EXPECT_EQ(unprotect({}), "error " + std::to_string(ERROR_INVALID_PARAMETER));  // no pointer at all
  EXPECT_EQ(unprotect(blob), "secret");
}

TEST_F(SimDpapi, TheKeyIsAPrivateFileUnderLocalAppData) {
  const mode_t old_mask = umask(0);
  std::vector<BYTE> blob = protect("secret");
  umask(old_mask);
  struct stat st {};
  ASSERT_EQ(stat(key_file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(key_file().parent_path()), {}), 1);
  EXPECT_EQ(unprotect(blob), "secret");
}

TEST_F(SimDpapi, ThreadsThatCreateTheKeyAtOnceAgreeOnIt) {
  constexpr int kThreads = 8;
  std::vector<std::vector<BYTE>> blobs(kThreads);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      blobs[i] = protect("secret " + std::to_string(i));
    });
  for (auto& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(unprotect(blobs[i]), "secret " + std::to_string(i));
  // One key and no temporary file left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(key_file().parent_path()), {}), 1);
}

TEST_F(SimDpapi, KeyFileRacesResolveToTheFirstKey) {
  constexpr int kThreads = 8;
  std::vector<Result<UserKey>> keys(kThreads, fail("not run"));
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      keys[i] = obtain_user_key(key_file("racer"));
    });
  for (auto& t : threads) t.join();
  auto on_disk = read_user_key(key_file("racer"));
  ASSERT_TRUE(on_disk);
  for (const auto& key : keys) {
    ASSERT_TRUE(key) << key.error().message;
    EXPECT_EQ(key->secret, on_disk->secret);
  }
}

TEST_F(SimDpapi, ALostKeyLeavesOldBlobsUnopenable) {
  std::vector<BYTE> old_blob = protect("secret");
  std::filesystem::remove(key_file());
  EXPECT_EQ(unprotect(old_blob), kBadKeyState);
  std::vector<BYTE> new_blob = protect("secret");  // a new key is made
  EXPECT_EQ(unprotect(new_blob), "secret");
  EXPECT_EQ(unprotect(old_blob), kBadKeyState);
}

TEST_F(SimDpapi, ADamagedKeyFileIsLoggedAndRefused) {
  std::filesystem::create_directories(key_file().parent_path());
  std::ofstream(key_file()) << "short";
  log::Capture capture;
  EXPECT_TRUE(protect("secret").empty());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NTE_BAD_KEY_STATE));
  ASSERT_EQ(capture.records().size(), 1u);
  EXPECT_EQ(capture.records()[0].level, log::Level::Warn);
  EXPECT_NE(capture.records()[0].message.find("does not hold a key"), std::string::npos);
}

TEST_F(SimDpapi, OnlyTheUserScopeIsSimulated) {
  std::string secret = "s";
  DATA_BLOB in{1, reinterpret_cast<BYTE*>(secret.data())};
  DATA_BLOB out{};
  constexpr DWORD kLocalMachine = 0x4;
  EXPECT_FALSE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, kLocalMachine, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(SimDpapi, UserNamesThatCannotNameAFileAreRefused) {
  for (std::string_view bad : {"", "..", "a/b", "a b"}) EXPECT_THROW(set_current_user(bad), Crash) << bad;
  EXPECT_EQ(current_user(), kDefaultUser);
}

}  // namespace
}  // namespace quorbin::os::sim
