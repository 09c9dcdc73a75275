#include "store/link_marks.hpp"

#include <sqlite3.h>

#include "models.hpp"

namespace quorbin::store {

Result<void> mark_link_preview_skipped(Store& store, const util::Uuid& id) {
  auto session = store.lock();
  auto statement = session.db().prepare(
      "UPDATE clipboard_items SET link_failed = 1 WHERE id = ?1 AND link_fetched_at IS NULL");
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::to_hyphenated(id));
  return statement->run();
}

Result<std::int64_t> mark_unfinished_link_previews(Store& store) {
  auto session = store.lock();
  auto statement = session.db().prepare(
      "UPDATE clipboard_items SET link_failed = 1 "
      "WHERE content_type = ?1 AND link_fetched_at IS NULL AND link_failed = 0");
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, models::content_type_tag(models::ContentType::Url));
  if (auto ran = statement->run(); !ran) return std::unexpected(ran.error());
  return std::int64_t{sqlite3_changes(session.db().handle())};
}

}  // namespace quorbin::store
