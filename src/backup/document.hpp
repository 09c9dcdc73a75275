#pragma once
// The backup file: one JSON document with the settings, the shortcut map, the page's own
// settings, the history rows and the vault inside a passphrase-protected section. Written in the
// two-space pretty form, read strictly.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backup/backup_scope.hpp"
#include "models.hpp"
#include "shortcuts.hpp"
#include "util/base64.hpp"
#include "util/json_reader.hpp"

namespace quorbin::backup {

inline constexpr std::uint32_t BACKUP_VERSION = 1;
inline constexpr std::string_view BACKUP_APP_VERSION = "1.0.0";

// The shell's settings as the file carries them; when read, each value is optional.
struct BackupSettings {
  std::uint32_t history_retention_days = 0;
  std::uint32_t max_content_size_mb = 0;
  bool monitoring_enabled = true;
  std::uint8_t paste_mode = 0;
  std::uint32_t trash_retention_days = 0;
};

struct ImportedSettings {
  std::optional<std::uint32_t> history_retention_days;
  std::optional<std::uint32_t> trash_retention_days;
  std::optional<std::uint32_t> max_content_size_mb;
  std::optional<std::uint8_t> paste_mode;
  std::optional<bool> monitoring_enabled;
};

// One history row, keyed by the database's column names.
struct BackupItemRow {
  std::string id;
  std::string content_type;
  models::Bytes data;
  std::optional<std::string> text_preview;
  std::optional<std::string> source_app;
  std::string content_hash;
  std::string created_at;
  bool is_pinned = false;
  std::int64_t byte_size = 0;
  std::optional<std::string> deleted_at;
};

struct EncryptedBlob {
  std::string algorithm;
  std::uint32_t iterations = 0;
  std::string salt;
  std::string nonce;
  std::string ciphertext;
};

struct ExportedCredential {
  std::string id;
  std::string login;
  std::optional<std::string> label;
  std::string password;
  std::optional<std::string> source_app;
  std::string created_at;
  bool is_pinned = false;
  std::optional<std::string> deleted_at;
};

struct ExportedCard {
  std::string id;
  std::string number;
  std::string last4;
  std::string exp;
  std::string cvv;
  std::string holder;
  std::optional<std::string> label;
  std::string brand;
  std::optional<std::string> bank;
  std::optional<std::string> source_app;
  std::string created_at;
  bool is_pinned = false;
  std::optional<std::string> deleted_at;
};

// The plaintext inside the protected section.
struct EncryptedSensitive {
  std::vector<ExportedCredential> credentials;
  std::vector<ExportedCard> cards;
};

struct BackupDocument {
  std::string exported_at;
  BackupScope scope;
  std::optional<BackupSettings> settings;
  std::optional<ShortcutMap> shortcuts;
  // Any JSON value; null when not exported.
  const nlohmann::json* frontend_settings = nullptr;
  std::optional<std::vector<BackupItemRow>> items;
  std::optional<EncryptedBlob> encrypted_payload;
};

// What import and inspection read of a document.
struct ImportedBackup {
  std::uint32_t version = 0;
  std::optional<ImportedSettings> settings;
  std::optional<ShortcutMap> shortcuts;
  // Compact JSON text of the value, whatever it is.
  std::optional<std::string> frontend_settings;
  std::optional<std::vector<BackupItemRow>> items;
  std::optional<EncryptedBlob> encrypted_payload;
};

// Any well-formed JSON value, kept as its compact text.
struct JsonTextKind {
  using value_type = std::string;
  Result<void> read(json::Parser& parser, std::string& out) const;
};

inline constexpr auto kStrictBase64 = json::from_text([](std::string_view text) { return base64::decode(text); });

constexpr auto json_record(json::Tag<ImportedSettings>) {
  return json::record("ImportedSettings",
                      json::optional("historyRetentionDays", &ImportedSettings::history_retention_days),
                      json::optional("trashRetentionDays", &ImportedSettings::trash_retention_days),
                      json::optional("maxContentSizeMb", &ImportedSettings::max_content_size_mb),
                      json::optional("pasteMode", &ImportedSettings::paste_mode),
                      json::optional("monitoringEnabled", &ImportedSettings::monitoring_enabled));
}

constexpr auto json_record(json::Tag<BackupItemRow>) {
  return json::record("BackupItemRow", json::required("id", &BackupItemRow::id),
                      json::required("content_type", &BackupItemRow::content_type),
                      json::required("data", &BackupItemRow::data, kStrictBase64),
                      json::optional("text_preview", &BackupItemRow::text_preview),
                      json::optional("source_app", &BackupItemRow::source_app),
                      json::required("content_hash", &BackupItemRow::content_hash),
                      json::required("created_at", &BackupItemRow::created_at),
                      json::required("is_pinned", &BackupItemRow::is_pinned),
                      json::required("byte_size", &BackupItemRow::byte_size),
                      json::optional("deleted_at", &BackupItemRow::deleted_at));
}

constexpr auto json_record(json::Tag<EncryptedBlob>) {
  return json::record("EncryptedBlob", json::required("algorithm", &EncryptedBlob::algorithm),
                      json::required("iterations", &EncryptedBlob::iterations),
                      json::required("salt", &EncryptedBlob::salt), json::required("nonce", &EncryptedBlob::nonce),
                      json::required("ciphertext", &EncryptedBlob::ciphertext));
}

constexpr auto json_record(json::Tag<ExportedCredential>) {
  return json::record("ExportedCredential", json::required("id", &ExportedCredential::id),
                      json::required("login", &ExportedCredential::login),
                      json::optional("label", &ExportedCredential::label),
                      json::required("password", &ExportedCredential::password),
                      json::optional("sourceApp", &ExportedCredential::source_app),
                      json::required("createdAt", &ExportedCredential::created_at),
                      json::required("isPinned", &ExportedCredential::is_pinned),
                      json::optional("deletedAt", &ExportedCredential::deleted_at));
}

constexpr auto json_record(json::Tag<ExportedCard>) {
  return json::record("ExportedCard", json::required("id", &ExportedCard::id),
                      json::required("number", &ExportedCard::number), json::required("last4", &ExportedCard::last4),
                      json::required("exp", &ExportedCard::exp), json::required("cvv", &ExportedCard::cvv),
                      json::required("holder", &ExportedCard::holder), json::optional("label", &ExportedCard::label),
                      json::required("brand", &ExportedCard::brand), json::optional("bank", &ExportedCard::bank),
                      json::optional("sourceApp", &ExportedCard::source_app),
                      json::required("createdAt", &ExportedCard::created_at),
                      json::required("isPinned", &ExportedCard::is_pinned),
                      json::optional("deletedAt", &ExportedCard::deleted_at));
}

constexpr auto json_record(json::Tag<EncryptedSensitive>) {
  return json::record("EncryptedSensitive", json::required("credentials", &EncryptedSensitive::credentials),
                      json::required("cards", &EncryptedSensitive::cards));
}

constexpr auto json_record(json::Tag<ImportedBackup>) {
  return json::record("ImportedBackup", json::required("version", &ImportedBackup::version),
                      json::optional("settings", &ImportedBackup::settings),
                      json::optional("shortcuts", &ImportedBackup::shortcuts),
                      json::optional("frontendSettings", &ImportedBackup::frontend_settings, JsonTextKind{}),
                      json::optional("items", &ImportedBackup::items),
                      json::optional("encryptedPayload", &ImportedBackup::encrypted_payload));
}

// The document in the pretty form, ending at its closing brace.
std::string write_backup_document(const BackupDocument& document);
// The vault plaintext as compact JSON.
std::string write_sensitive(const EncryptedSensitive& sensitive);

// The reader's error text; callers add "parse backup: " or "parse decrypted payload: ".
Result<ImportedBackup> parse_imported_backup(std::string_view bytes);
Result<EncryptedSensitive> parse_sensitive(std::string_view bytes);

}  // namespace quorbin::backup
