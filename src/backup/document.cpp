#include "backup/document.hpp"

#include <nlohmann/json.hpp>

#include "card/json_fields.hpp"
#include "util/json_writer.hpp"

namespace quorbin::backup {
namespace {

using Ordered = nlohmann::ordered_json;
using card::optional_text_json;

Ordered scope_json(const BackupScope& scope) {
  Ordered out;
  out["settings"] = scope.settings;
  out["shortcuts"] = scope.shortcuts;
  out["history"] = scope.history;
  out["pinned"] = scope.pinned;
  out["trash"] = scope.trash;
  out["accounts"] = scope.accounts;
  out["cards"] = scope.cards;
  return out;
}

// A generic JSON object: keys in ascending byte order.
Ordered settings_json(const BackupSettings& settings) {
  Ordered out;
  out["historyRetentionDays"] = settings.history_retention_days;
  out["maxContentSizeMb"] = settings.max_content_size_mb;
  out["monitoringEnabled"] = settings.monitoring_enabled;
  out["pasteMode"] = settings.paste_mode;
  out["trashRetentionDays"] = settings.trash_retention_days;
  return out;
}

// In the map's own order.
Ordered shortcuts_json(const ShortcutMap& shortcuts) {
  Ordered out = Ordered::object();
  for (const auto& [id, combo] : shortcuts) out[id] = combo;
  return out;
}

Ordered row_json(const BackupItemRow& row) {
  Ordered out;
  out["id"] = row.id;
  out["content_type"] = row.content_type;
  out["data"] = base64::encode(row.data);
  out["text_preview"] = optional_text_json(row.text_preview);
  out["source_app"] = optional_text_json(row.source_app);
  out["content_hash"] = row.content_hash;
  out["created_at"] = row.created_at;
  out["is_pinned"] = row.is_pinned;
  out["byte_size"] = row.byte_size;
  out["deleted_at"] = optional_text_json(row.deleted_at);
  return out;
}

Ordered blob_json(const EncryptedBlob& blob) {
  Ordered out;
  out["algorithm"] = blob.algorithm;
  out["iterations"] = blob.iterations;
  out["salt"] = blob.salt;
  out["nonce"] = blob.nonce;
  out["ciphertext"] = blob.ciphertext;
  return out;
}

Ordered credential_json(const ExportedCredential& c) {
  Ordered out;
  out["id"] = c.id;
  out["login"] = c.login;
  out["label"] = optional_text_json(c.label);
  out["password"] = c.password;
  out["sourceApp"] = optional_text_json(c.source_app);
  out["createdAt"] = c.created_at;
  out["isPinned"] = c.is_pinned;
  out["deletedAt"] = optional_text_json(c.deleted_at);
  return out;
}

Ordered card_json(const ExportedCard& c) {
  Ordered out;
  out["id"] = c.id;
  out["number"] = c.number;
  out["last4"] = c.last4;
  out["exp"] = c.exp;
  out["cvv"] = c.cvv;
  out["holder"] = c.holder;
  out["label"] = optional_text_json(c.label);
  out["brand"] = c.brand;
  out["bank"] = optional_text_json(c.bank);
  out["sourceApp"] = optional_text_json(c.source_app);
  out["createdAt"] = c.created_at;
  out["isPinned"] = c.is_pinned;
  out["deletedAt"] = optional_text_json(c.deleted_at);
  return out;
}

template <class T, class ToJson>
Ordered array_json(const std::vector<T>& values, ToJson to_json) {
  Ordered out = Ordered::array();
  for (const T& value : values) out.push_back(to_json(value));
  return out;
}

template <class T, class ToJson>
Ordered nullable(const std::optional<T>& value, ToJson to_json) {
  return value ? to_json(*value) : Ordered(nullptr);
}

}  // namespace

Result<void> JsonTextKind::read(json::Parser& parser, std::string& out) const {
  nlohmann::json value;
  if (auto r = parser.read_value(value); !r) return r;
  out = json::write_compact(value);
  return {};
}

std::string write_backup_document(const BackupDocument& document) {
  Ordered out;
  out["version"] = BACKUP_VERSION;
  out["exportedAt"] = document.exported_at;
  out["appVersion"] = BACKUP_APP_VERSION;
  out["scope"] = scope_json(document.scope);
  out["settings"] = nullable(document.settings, settings_json);
  out["shortcuts"] = nullable(document.shortcuts, shortcuts_json);
  // The generic value keeps its keys sorted at every level.
  out["frontendSettings"] = document.frontend_settings ? Ordered(*document.frontend_settings) : Ordered(nullptr);
  out["items"] = nullable(document.items, [](const auto& rows) { return array_json(rows, row_json); });
  out["encryptedPayload"] = nullable(document.encrypted_payload, blob_json);
  return json::write_pretty(out);
}

std::string write_sensitive(const EncryptedSensitive& sensitive) {
  Ordered out;
  out["credentials"] = array_json(sensitive.credentials, credential_json);
  out["cards"] = array_json(sensitive.cards, card_json);
  return json::write_compact(out);
}

Result<ImportedBackup> parse_imported_backup(std::string_view bytes) { return json::read<ImportedBackup>(bytes); }

Result<EncryptedSensitive> parse_sensitive(std::string_view bytes) { return json::read<EncryptedSensitive>(bytes); }

}  // namespace quorbin::backup
