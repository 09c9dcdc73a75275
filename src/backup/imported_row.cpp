#include "backup/imported_row.hpp"

#include "util/time.hpp"
#include "util/uuid.hpp"

namespace quorbin::backup {
namespace {

Result<std::string> canonical_time(std::string_view field, const std::string& text) {
  auto time = util::parse_timestamp(text);
  if (!time) return fail("invalid {}: {}", field, text);
  return util::store_time_text(*time);
}

}  // namespace

Result<store::ImportedItem> checked_item(const RowIdentity& identity, store::ImportedItem item) {
  auto id = util::parse_uuid(identity.id);
  if (!id) return fail("invalid uuid: {}", id.error().message);
  item.id = util::to_hyphenated(*id);
  auto created = canonical_time("created_at", identity.created_at);
  if (!created) return std::unexpected(created.error());
  item.created_at = std::move(*created);
  item.deleted_at.reset();
  if (identity.deleted_at) {
    auto deleted = canonical_time("deleted_at", *identity.deleted_at);
    if (!deleted) return std::unexpected(deleted.error());
    item.deleted_at = std::move(*deleted);
  }
  return item;
}

}  // namespace quorbin::backup
