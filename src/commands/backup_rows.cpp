// The rows of the backup commands: export, inspection and import.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backup/export.hpp"
#include "backup/import.hpp"
#include "backup/peek.hpp"
#include "commands/command_groups.hpp"
#include "shell_services.hpp"
#include "util/path_text.hpp"

namespace quorbin::commands {
namespace {

Result<void> export_backup(AppState& state, const backup::BackupScope& scope, const std::string& path,
                           const std::optional<std::string>& passphrase, const nlohmann::json& frontend_settings) {
  return backup::export_backup(state, scope, util::path_from_utf8(path), passphrase, frontend_settings);
}

// Link rows of the backup get their previews through the same start as captured links.
Result<JsonText> import_backup(host::App app, AppState& state, const std::string& path,
                               const std::optional<std::string>& passphrase) {
  const auto& start_link_preview = shell_services(app).start_link_preview;
  auto summary = backup::import_backup(app, state, start_link_preview, util::path_from_utf8(path), passphrase);
  if (!summary) return std::unexpected(std::move(summary.error()));
  return JsonText{backup::to_json(*summary)};
}

Result<JsonText> peek_backup(const std::string& path) {
  auto peek = backup::peek_backup(util::path_from_utf8(path));
  if (!peek) return std::unexpected(std::move(peek.error()));
  return JsonText{backup::to_json(*peek)};
}

}  // namespace

std::vector<CommandRow> backup_rows() {
  return {
      command("export_backup",
              reads(state, backup_scope("scope"), text("path"), optional_text("passphrase"),
                    json_value("frontendSettings")),
              export_backup),
      command("import_backup", reads(app, state, text("path"), optional_text("passphrase")), import_backup),
      command("peek_backup", reads(text("path")), peek_backup),
  };
}

}  // namespace quorbin::commands
