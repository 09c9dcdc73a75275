#include "backup/export.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backup/document.hpp"
#include "backup/export_rows.hpp"
#include "util/path_text.hpp"
#include "util/replace_file.hpp"
#include "util/time.hpp"

namespace quorbin::backup {
namespace {

BackupSettings current_settings(const AppState& state) {
  return BackupSettings{state.history_retention_days->load(), state.max_content_size_mb->load(),
                        !state.monitor->paused->load(), state.paste_mode->load(), state.trash_retention_days->load()};
}

ShortcutMap current_shortcuts(AppState& state) {
  std::lock_guard lock(state.shortcuts->mutex);
  return state.shortcuts->value;
}

Result<EncryptedBlob> sealed_vault(AppState& state, const BackupScope& scope, const std::string& passphrase,
                                   const RandomSource& random) {
  auto records = query_vault_records(*state.store, scope);
  if (!records) return std::unexpected(records.error());
  auto blob = seal(passphrase, write_sensitive(*records), random);
  if (!blob) return fail("encrypt sensitive: {}", blob.error().message());
  return std::move(*blob);
}

// The temporary file may hold the history in clear text, so it never outlives a failed write.
Result<void> write_through_temporary(const std::filesystem::path& target, std::string_view bytes) {
  auto replaced = util::replace_file(target, temporary_backup_path(target), bytes);
  if (!replaced) {
    const bool renaming = replaced.error().step == util::ReplaceFailure::Step::Rename;
    return std::unexpected(replaced.error().error.prefixed(renaming ? "finalize backup" : "write backup"));
  }
  return {};
}

}  // namespace

std::filesystem::path temporary_backup_path(const std::filesystem::path& target) {
  const std::string name = util::path_to_utf8(target.filename());
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  return target.parent_path() / util::path_from_utf8(stem + ".json.tmp");
}

Result<void> export_backup(AppState& state, const BackupScope& scope, const std::filesystem::path& path,
                           const std::optional<std::string>& passphrase, const nlohmann::json& frontend_settings,
                           const RandomSource& random) {
  BackupDocument document;
  document.scope = scope;
  if (scope.settings) {
    document.settings = current_settings(state);
    document.frontend_settings = &frontend_settings;
  }
  if (scope.shortcuts) document.shortcuts = current_shortcuts(state);
  if (scope.history || scope.pinned || scope.trash) {
    auto rows = query_history_rows(*state.store, scope);
    if (!rows) return std::unexpected(rows.error());
    document.items = std::move(*rows);
  }
  if (scope.accounts || scope.cards) {
    if (!passphrase || passphrase->empty()) return fail("passphrase required for accounts/cards");
    auto blob = sealed_vault(state, scope, *passphrase, random);
    if (!blob) return std::unexpected(blob.error());
    document.encrypted_payload = std::move(*blob);
  }
  document.exported_at = util::store_time_text(util::clock().now_utc());
  return write_through_temporary(path, write_backup_document(document));
}

}  // namespace quorbin::backup
