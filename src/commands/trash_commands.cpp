// The trash commands: list and count the trash, restore, purge and empty it.
#include <sqlite3.h>

#include <fmt/format.h>

#include "commands/command_groups.hpp"
#include "commands/item_support.hpp"
#include "models.hpp"
#include "store/image_paths.hpp"
#include "store/items.hpp"
#include "store/purge.hpp"

namespace quorbin::commands {
namespace {

Result<JsonText> list_trash(AppState& state, std::optional<std::int64_t> limit) {
  static const std::string sql = fmt::format(
      "SELECT {}\nFROM clipboard_items\nWHERE deleted_at IS NOT NULL\nORDER BY deleted_at DESC\nLIMIT ?1",
      models::SUMMARY_COLUMNS);
  return list_summaries(*state.store, sql, list_limit(limit));
}

Result<JsonText> trash_count(AppState& state) {
  return count_rows(*state.store, "SELECT COUNT(*) FROM clipboard_items WHERE deleted_at IS NOT NULL");
}

Result<void> restore_item(host::App app, AppState& state, const std::string& id) {
  return change_one(app, *state.store, id, store::restore_item_row);
}

Result<void> restore_many_items(host::App app, AppState& state, const std::vector<std::string>& ids) {
  return run_batch("restore_many_items", app, *state.store, ids, store::restore_item_row);
}

Result<void> purge_item(host::App app, AppState& state, const std::string& id) {
  return change_one(app, *state.store, id, store::purge_trashed_item);
}

Result<void> purge_many_items(host::App app, AppState& state, const std::vector<std::string>& ids) {
  {
    store::PurgeBatch batch(*state.store);
    auto done = for_each_id("purge_many_items", *state.store, ids,
                            [&batch](store::Store&, const util::Uuid& id) { return batch.trashed_item(id); });
    if (!done) return done;
  }  // the batch's one checkpoint, before the pages hear of it
  announce_history_change(app);
  return {};
}

// The files of every trashed item, then the rows, under one hold of the store lock.
Result<std::int64_t> delete_trashed_items(store::Store::Session& session) {
  auto files = session.db().prepare("SELECT thumbnail_path, link_image_path\nFROM clipboard_items\nWHERE deleted_at IS NOT NULL");
  if (!files) return std::unexpected(files.error());
  for (;;) {
    auto more = files->step();
    if (!more) return std::unexpected(more.error());
    if (!*more) break;
    store::Row row(*files);
    store::remove_stored_image(session.thumbnails_dir(), row.optional_text(0));
    store::remove_stored_image(session.thumbnails_dir(), row.optional_text(1));
  }
  auto rows = session.db().prepare("DELETE FROM clipboard_items WHERE deleted_at IS NOT NULL");
  if (!rows) return std::unexpected(rows.error());
  if (auto done = rows->run(); !done) return std::unexpected(done.error());
  return sqlite3_changes64(session.db().handle());
}

Result<JsonText> empty_trash(host::App app, AppState& state) {
  auto deleted = store::purge_for_good(*state.store, delete_trashed_items);
  if (!deleted) return std::unexpected(deleted.error());
  announce_history_change(app);
  return JsonText{std::to_string(*deleted)};
}

}  // namespace

std::vector<CommandRow> trash_rows() {
  return {
      command("list_trash", reads(state, optional_i64("limit")), list_trash),
      command("trash_count", reads(state), trash_count),
      command("restore_item", reads(app, state, text("id")), restore_item),
      command("restore_many_items", reads(app, state, text_list("ids")), restore_many_items),
      command("purge_item", reads(app, state, text("id")), purge_item),
      command("purge_many_items", reads(app, state, text_list("ids")), purge_many_items),
      command("empty_trash", reads(app, state), empty_trash),
  };
}

}  // namespace quorbin::commands
