#pragma once
#include <filesystem>

#include "backup/document.hpp"
#include "util/error.hpp"

namespace quorbin::backup {

// The file read and parsed whole: "read backup: {}" or "parse backup: {}".
Result<ImportedBackup> load_backup(const std::filesystem::path& path);

}  // namespace quorbin::backup
