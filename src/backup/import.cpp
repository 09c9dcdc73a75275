#include "backup/import.hpp"

#include <nlohmann/json.hpp>

#include "backup/crypto.hpp"
#include "backup/import_rows.hpp"
#include "backup/import_settings.hpp"
#include "backup/load_backup.hpp"
#include "events.hpp"
#include "util/json_writer.hpp"

namespace quorbin::backup {
namespace {

// Everything that can refuse the file, before anything is applied.
Result<std::optional<EncryptedSensitive>> opened_vault(const ImportedBackup& document,
                                                       const std::optional<std::string>& passphrase) {
  if (!document.encrypted_payload) return std::nullopt;
  if (!passphrase || passphrase->empty()) return fail("passphrase required for this backup");
  auto plaintext = open(*passphrase, *document.encrypted_payload);
  if (!plaintext) return fail("decrypt: {}", plaintext.error().message());
  auto sensitive = parse_sensitive({reinterpret_cast<const char*>(plaintext->data()), plaintext->size()});
  if (!sensitive) return std::unexpected(sensitive.error().prefixed("parse decrypted payload"));
  return std::move(*sensitive);
}

void announce_items(host::App& app) { (void)emit_clipboard_updated(app, models::ClipboardUpdatedPayload{}); }

}  // namespace

Result<ImportSummary> import_backup(host::App& app, AppState& state, const clipboard::StartLinkPreview& start_link_preview,
                                    const std::filesystem::path& path, const std::optional<std::string>& passphrase) {
  auto document = load_backup(path);
  if (!document) return std::unexpected(document.error());
  if (document->version != BACKUP_VERSION)
    return fail("unsupported backup version {} (expected {})", document->version, BACKUP_VERSION);
  auto vault = opened_vault(*document, passphrase);
  if (!vault) return std::unexpected(vault.error());

  ImportSummary summary;
  summary.frontend_settings = document->frontend_settings;
  std::optional<std::filesystem::path> data_dir;
  if (auto folder = app.data_folder()) data_dir = std::move(*folder);

  if (document->settings) {
    apply_settings(state, *document->settings, data_dir);
    summary.settings_applied = true;
  }
  if (document->shortcuts) summary.shortcuts_applied = apply_shortcuts(app, state, *document->shortcuts, data_dir);
  if (document->items) {
    const RowCounts rows = import_history_rows(*state.store, *document->items, start_link_preview);
    summary.items_imported = rows.imported;
    summary.items_skipped = rows.skipped;
    announce_items(app);
  }
  if (*vault) {
    const VaultCounts records = import_vault_records(*state.store, **vault);
    summary.accounts_imported = records.accounts;
    summary.cards_imported = records.cards;
    announce_items(app);
  }
  return summary;
}

std::string to_json(const ImportSummary& summary) {
  nlohmann::ordered_json out;
  out["settingsApplied"] = summary.settings_applied;
  out["shortcutsApplied"] = summary.shortcuts_applied;
  out["itemsImported"] = summary.items_imported;
  out["itemsSkipped"] = summary.items_skipped;
  out["accountsImported"] = summary.accounts_imported;
  out["cardsImported"] = summary.cards_imported;
  out["frontendSettings"] =
      summary.frontend_settings ? nlohmann::ordered_json::parse(*summary.frontend_settings) : nlohmann::ordered_json(nullptr);
  return json::write_compact(out);
}

}  // namespace quorbin::backup
