#pragma once
// The rows an export reads from the store, and the vault records made from them.
#include <string>
#include <vector>

#include "backup/backup_scope.hpp"
#include "backup/document.hpp"
#include "store/store.hpp"
#include "util/error.hpp"

namespace quorbin::backup {

// The history rows the scope selects (never vault rows), oldest first: "query items: {}".
Result<std::vector<BackupItemRow>> query_history_rows(store::Store& store, const BackupScope& scope);

// Every account and card the scope selects, trashed ones included, in the clear; a record that
// cannot be read or opened is logged and left out: "query secrets: {}".
Result<EncryptedSensitive> query_vault_records(store::Store& store, const BackupScope& scope);

}  // namespace quorbin::backup
