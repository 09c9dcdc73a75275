#pragma once
// The checked form of an item coming from a backup file.
#include <optional>
#include <string>

#include "store/items.hpp"
#include "util/error.hpp"

namespace quorbin::backup {

struct RowIdentity {
  const std::string& id;
  const std::string& created_at;
  const std::optional<std::string>& deleted_at;
};

// The store's item with the id and times in their canonical forms: "invalid uuid: {}",
// "invalid created_at: {}" or "invalid deleted_at: {}" for texts that are not what they claim.
Result<store::ImportedItem> checked_item(const RowIdentity& identity, store::ImportedItem item);

}  // namespace quorbin::backup
