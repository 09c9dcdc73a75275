#pragma once
// The export command's body: the selected settings, shortcuts, history rows and vault records
// written to one backup file through a temporary file beside it.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app_state.hpp"
#include "backup/backup_scope.hpp"
#include "backup/crypto.hpp"
#include "util/error.hpp"

namespace quorbin::backup {

// The target with its file name's extension replaced by "json.tmp" (a leading dot does not start
// an extension; a name without one gets ".json.tmp").
std::filesystem::path temporary_backup_path(const std::filesystem::path& target);

Result<void> export_backup(AppState& state, const BackupScope& scope, const std::filesystem::path& path,
                           const std::optional<std::string>& passphrase, const nlohmann::json& frontend_settings,
                           const RandomSource& random = system_random());

}  // namespace quorbin::backup
