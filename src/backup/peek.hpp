#pragma once
// What a backup file holds, without a passphrase and without applying anything.
#include <cstdint>
#include <filesystem>
#include <string>

#include "util/error.hpp"

namespace quorbin::backup {

struct BackupPeek {
  std::uint32_t version = 0;
  bool has_encrypted_payload = false;
  bool has_settings = false;
  bool has_shortcuts = false;
  // Every row of "items", vault-typed ones included.
  std::uint32_t item_count = 0;
};

// "read backup: {}" or "parse backup: {}".
Result<BackupPeek> peek_backup(const std::filesystem::path& path);

// {"version","hasEncryptedPayload","hasSettings","hasShortcuts","itemCount"}
std::string to_json(const BackupPeek& peek);

}  // namespace quorbin::backup
