#include "backup/load_backup.hpp"

#include "backup/read_file.hpp"

namespace quorbin::backup {

Result<ImportedBackup> load_backup(const std::filesystem::path& path) {
  auto bytes = read_backup_file(path);
  if (!bytes) return std::unexpected(bytes.error().prefixed("read backup"));
  auto document = parse_imported_backup(*bytes);
  if (!document) return std::unexpected(document.error().prefixed("parse backup"));
  return document;
}

}  // namespace quorbin::backup
