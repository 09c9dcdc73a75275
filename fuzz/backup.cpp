// The backup document reader: what it accepts, written again by the exporter's writer, reads
// back to the same document; and so does the vault's plaintext. Documents are compared by their
// written text, the shortcut map (whose order the file does not keep) as a map.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backup/document.hpp"
#include "check.hpp"

using quorbin::fuzz::check;
namespace backup = quorbin::backup;
namespace json = quorbin::json;

namespace {

// The settings as the exporter writes them: all five, or none.
std::optional<backup::BackupSettings> complete_settings(const std::optional<backup::ImportedSettings>& read) {
  if (!read || !read->history_retention_days || !read->max_content_size_mb || !read->monitoring_enabled ||
      !read->paste_mode || !read->trash_retention_days)
    return std::nullopt;
  return backup::BackupSettings{*read->history_retention_days, *read->max_content_size_mb, *read->monitoring_enabled,
                                *read->paste_mode, *read->trash_retention_days};
}

// The document written from what was read, without its shortcut map; `frontend` holds the
// page's settings while the text is written.
std::string written_without_shortcuts(const backup::ImportedBackup& read, nlohmann::json& frontend) {
  backup::BackupDocument document;
  document.settings = complete_settings(read.settings);
  if (read.frontend_settings) {
    auto value = json::read<nlohmann::json>(*read.frontend_settings);
    check(value.has_value(), "the page's settings are kept as JSON text");
    frontend = std::move(*value);
    document.frontend_settings = &frontend;
  }
  document.items = read.items;
  document.encrypted_payload = read.encrypted_payload;
  return backup::write_backup_document(document);
}

void check_document_reads_back(const backup::ImportedBackup& read) {
  nlohmann::json frontend;
  std::string written = written_without_shortcuts(read, frontend);
  auto again = backup::parse_imported_backup(written);
  check(again.has_value(), "the written document is accepted");
  nlohmann::json frontend_again;
  check(written_without_shortcuts(*again, frontend_again) == written, "the written document reads back the same");

  if (!read.shortcuts) return;
  backup::BackupDocument with_shortcuts;
  with_shortcuts.shortcuts = read.shortcuts;
  auto shortcuts_again = backup::parse_imported_backup(backup::write_backup_document(with_shortcuts));
  check(shortcuts_again && shortcuts_again->shortcuts == read.shortcuts, "the shortcut map reads back the same");
}

void check_sensitive_reads_back(const backup::EncryptedSensitive& read) {
  std::string written = backup::write_sensitive(read);
  auto again = backup::parse_sensitive(written);
  check(again.has_value(), "the written vault plaintext is accepted");
  check(backup::write_sensitive(*again) == written, "the vault plaintext reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto document = backup::parse_imported_backup(text)) check_document_reads_back(*document);
  if (auto sensitive = backup::parse_sensitive(text)) check_sensitive_reads_back(*sensitive);
  return 0;
}
