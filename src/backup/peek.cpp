#include "backup/peek.hpp"

#include <nlohmann/json.hpp>

#include "backup/load_backup.hpp"
#include "util/json_writer.hpp"

namespace quorbin::backup {

Result<BackupPeek> peek_backup(const std::filesystem::path& path) {
  auto document = load_backup(path);
  if (!document) return std::unexpected(document.error());
  return BackupPeek{document->version, document->encrypted_payload.has_value(), document->settings.has_value(),
                    document->shortcuts.has_value(),
                    document->items ? static_cast<std::uint32_t>(document->items->size()) : 0u};
}

std::string to_json(const BackupPeek& peek) {
  nlohmann::ordered_json out;
  out["version"] = peek.version;
  out["hasEncryptedPayload"] = peek.has_encrypted_payload;
  out["hasSettings"] = peek.has_settings;
  out["hasShortcuts"] = peek.has_shortcuts;
  out["itemCount"] = peek.item_count;
  return json::write_compact(out);
}

}  // namespace quorbin::backup
