#include "link_preview/store_preview.hpp"

#include <sqlite3.h>

#include "store/image_paths.hpp"
#include "util/time.hpp"

namespace quorbin::link_preview {

Result<bool> store_link_preview(store::Store& store, const util::Uuid& id, const models::LinkPreview& preview) {
  const std::string id_text = util::to_hyphenated(id);
  const std::string fetched_at = util::store_time_text(preview.fetched_at.value_or(util::clock().now_utc()));

  auto session = store.lock();
  auto statement = session.db().prepare(
      "UPDATE clipboard_items "
      "SET link_title = ?1, "
      "link_description = ?2, "
      "link_image_path = ?3, "
      "link_site_name = ?4, "
      "link_fetched_at = ?5, "
      "link_failed = ?6 "
      "WHERE id = ?7");
  if (!statement) return std::unexpected(statement.error());
  statement->bind_optional_text(1, preview.title);
  statement->bind_optional_text(2, preview.description);
  statement->bind_optional_text(3, preview.image_path);
  statement->bind_optional_text(4, preview.site_name);
  statement->bind_text(5, fetched_at);
  statement->bind_int(6, preview.failed ? 1 : 0);
  statement->bind_text(7, id_text);
  if (auto ran = statement->run(); !ran) return std::unexpected(ran.error());

  bool row_there = sqlite3_changes(session.db().handle()) > 0;
  if (!row_there) store::remove_stored_image(session.thumbnails_dir(), preview.image_path);
  return row_there;
}

}  // namespace quorbin::link_preview
