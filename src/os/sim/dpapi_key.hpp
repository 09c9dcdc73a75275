#pragma once
// A user's key for the simulated DPAPI: 32 random bytes in a file of their own, mode 0600. The
// file is created atomically: the key is written to a temporary file that is then linked into
// place without replacing anything, so of two threads or processes that race, both end up with
// the key of the one that got there first.
#include <array>
#include <filesystem>
#include <string_view>

#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::os::sim {

struct UserKey {
  std::array<BYTE, 32> secret{};
  std::array<BYTE, 16> id{};  // names the key inside every blob it seals; derived from the secret
  UserKey() = default;
  UserKey(const UserKey&) = default;
  UserKey& operator=(const UserKey&) = default;
  ~UserKey();
};

// Where `user`'s key lives under the local application data folder.
std::filesystem::path user_key_file(const std::filesystem::path& local_app_data, std::string_view user);

// The key in `file`, created first when there is none.
Result<UserKey> obtain_user_key(const std::filesystem::path& file);
// The key in `file`; a missing file is a failure.
Result<UserKey> read_user_key(const std::filesystem::path& file);

}  // namespace quorbin::os::sim
