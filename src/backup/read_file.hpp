#pragma once
// Loading a backup file whole, with a size limit and a short retry for files that another
// program briefly holds.
#include <cstdint>
#include <filesystem>
#include <string>

#include "util/error.hpp"

namespace quorbin::backup {

inline constexpr std::uint64_t BACKUP_MAX_BYTES = 268'435'456;

// The file's bytes, or the system's error text of the third failed attempt (after waits of 150,
// 300 and 450 ms). Larger than BACKUP_MAX_BYTES, by its metadata or while it is read, fails at
// once with "backup file too large: {} bytes (max {})".
Result<std::string> read_backup_file(const std::filesystem::path& path);

}  // namespace quorbin::backup
