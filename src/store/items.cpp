#include "store/items.hpp"

#include <fmt/format.h>

#include "store/image_paths.hpp"
#include "store/purge.hpp"
#include "util/sha256.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

// An UPDATE or DELETE whose ?1 and ?2 come from `bind`.
template <class Bind>
Result<void> run_on_store(Store& store, std::string_view sql, Bind&& bind) {
  auto session = store.lock();
  auto statement = session.db().prepare(sql);
  if (!statement) return std::unexpected(statement.error());
  bind(*statement);
  return statement->run();
}

}  // namespace

Result<std::optional<models::ClipboardItem>> load_item(Store& store, const util::Uuid& id) {
  auto session = store.lock();
  auto statement =
      session.db().prepare(fmt::format("SELECT {} FROM clipboard_items WHERE id = ?1", models::CLIPBOARD_ITEM_COLUMNS));
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::to_hyphenated(id));
  auto has_row = statement->step();
  if (!has_row) return std::unexpected(has_row.error());
  if (!*has_row) return std::nullopt;
  return models::row_to_clipboard_item(*statement);
}

Result<void> soft_delete_item(Store& store, const util::Uuid& id) {
  const std::string now = util::store_time_text(util::clock().now_utc());
  return run_on_store(store, "UPDATE clipboard_items SET deleted_at = ?1 WHERE id = ?2 AND deleted_at IS NULL",
                      [&](Statement& s) {
                        s.bind_text(1, now);
                        s.bind_text(2, util::to_hyphenated(id));
                      });
}

Result<void> restore_item_row(Store& store, const util::Uuid& id) {
  return run_on_store(store, "UPDATE clipboard_items SET deleted_at = NULL WHERE id = ?1",
                      [&](Statement& s) { s.bind_text(1, util::to_hyphenated(id)); });
}

Result<void> set_item_pinned(Store& store, const util::Uuid& id, bool pinned) {
  return run_on_store(store, "UPDATE clipboard_items SET is_pinned = ?1 WHERE id = ?2", [&](Statement& s) {
    s.bind_int(1, pinned ? 1 : 0);
    s.bind_text(2, util::to_hyphenated(id));
  });
}

namespace {

Result<void> delete_row(Store::Session& session, const util::Uuid& id, std::string_view where) {
  const std::string id_text = util::to_hyphenated(id);
  Database& db = session.db();

  auto select = db.prepare(fmt::format("SELECT thumbnail_path, link_image_path FROM clipboard_items WHERE {}", where));
  if (!select) return std::unexpected(select.error());
  select->bind_text(1, id_text);
  auto has_row = select->step();
  if (!has_row) return std::unexpected(has_row.error());
  if (*has_row) {
    Row row(*select);
    auto thumbnail = row.optional_text(0);
    auto link_image = row.optional_text(1);
    if (auto ok = row.status(); !ok) return ok;
    remove_stored_image(session.thumbnails_dir(), thumbnail);
    remove_stored_image(session.thumbnails_dir(), link_image);
  }

  auto remove = db.prepare(fmt::format("DELETE FROM clipboard_items WHERE {}", where));
  if (!remove) return std::unexpected(remove.error());
  remove->bind_text(1, id_text);
  return remove->run();
}

constexpr std::string_view kTrashedItem = "id = ?1 AND deleted_at IS NOT NULL";

}  // namespace

Result<void> purge_trashed_item(Store& store, const util::Uuid& id) {
  PurgeBatch batch(store);
  return batch.trashed_item(id);
}

PurgeBatch::~PurgeBatch() {
  if (!deleted_) return;
  auto session = store_.lock();
  checkpoint_after_purge(session);
}

Result<void> PurgeBatch::trashed_item(const util::Uuid& id) { return delete_where(id, kTrashedItem); }

Result<void> PurgeBatch::any_item(const util::Uuid& id) { return delete_where(id, "id = ?1"); }

// The row that `where` selects by ?1, its image files first.
Result<void> PurgeBatch::delete_where(const util::Uuid& id, std::string_view where) {
  auto session = store_.lock();
  auto deleted = delete_row(session, id, where);
  if (deleted) deleted_ = true;
  return deleted;
}

Result<bool> insert_imported_item(Store& store, const ImportedItem& item) {
  const std::string hash = util::sha256_hex(item.data);
  auto session = store.lock();
  Database& db = session.db();

  auto count = db.prepare("SELECT COUNT(*) FROM clipboard_items WHERE content_hash = ?1");
  if (!count) return std::unexpected(count.error());
  count->bind_text(1, hash);
  if (auto has_row = count->step(); !has_row) return std::unexpected(has_row.error());
  if (count->column_int(0) > 0) return false;

  auto insert = db.prepare(
      "INSERT INTO clipboard_items (id, content_type, data, text_preview, source_app, content_hash, created_at, "
      "is_pinned, byte_size, thumbnail_path, deleted_at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, NULL, ?10)");
  if (!insert) return std::unexpected(insert.error());
  insert->bind_text(1, item.id);
  insert->bind_text(2, item.content_type);
  insert->bind_blob(3, item.data);
  insert->bind_optional_text(4, item.text_preview);
  insert->bind_optional_text(5, item.source_app);
  insert->bind_text(6, hash);
  insert->bind_text(7, item.created_at);
  insert->bind_int(8, item.is_pinned ? 1 : 0);
  insert->bind_int(9, std::int64_t(item.data.size()));
  insert->bind_optional_text(10, item.deleted_at);
  if (auto ok = insert->run(); !ok) return std::unexpected(ok.error());
  return true;
}

}  // namespace quorbin::store
