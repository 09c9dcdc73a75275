#pragma once
// Importing a backup's history rows and the vault records of its opened section.
#include <cstdint>
#include <span>
#include <vector>

#include "backup/document.hpp"
#include "clipboard/pipeline.hpp"
#include "store/store.hpp"

namespace quorbin::backup {

struct RowCounts {
  std::uint32_t imported = 0;
  std::uint32_t skipped = 0;
};

// Each row on its own: vault-typed rows, rows whose content is stored already and rows that are
// refused (an id that is no UUID, a time that does not parse, a failed statement; logged) are
// skipped. Content hash and size are computed from the data, never taken from the file. Then
// imported images get their thumbnails and links their previews.
RowCounts import_history_rows(store::Store& store, std::span<const BackupItemRow> rows,
                              const clipboard::StartLinkPreview& start_link_preview);

struct VaultCounts {
  std::uint32_t accounts = 0;
  std::uint32_t cards = 0;
};

// Protects every secret again for the current user and stores each record; a record that cannot
// be protected or stored is logged and passed over.
VaultCounts import_vault_records(store::Store& store, const EncryptedSensitive& sensitive);

}  // namespace quorbin::backup
