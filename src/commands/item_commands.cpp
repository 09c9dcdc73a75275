// The history commands: lists, look-ups, counts, moves to the trash, pins and the expiring items.
#include <algorithm>

#include <fmt/format.h>

#include "commands/command_groups.hpp"
#include "commands/item_support.hpp"
#include "commands/read_file.hpp"
#include "link_preview/link_thumb.hpp"
#include "models.hpp"
#include "store/expiring.hpp"
#include "store/image_paths.hpp"
#include "store/items.hpp"
#include "util/base64.hpp"
#include "util/clock.hpp"
#include "util/time.hpp"
#include "util/utf8.hpp"

namespace quorbin::commands {
namespace {

constexpr std::uint32_t EXPIRING_THRESHOLD_DEFAULT = 2;
constexpr std::uint32_t EXPIRING_THRESHOLD_MIN = 1;
constexpr std::uint32_t EXPIRING_THRESHOLD_MAX = 30;

JsonText json_text_or_null(const std::optional<std::string>& text) {
  return JsonText{text ? host::json_string(*text) : "null"};
}

Result<JsonText> list_items(AppState& state, std::optional<std::int64_t> limit) {
  static const std::string sql = fmt::format(
      "SELECT {}\nFROM clipboard_items\nWHERE deleted_at IS NULL\nORDER BY created_at DESC\nLIMIT ?1",
      models::SUMMARY_COLUMNS);
  return list_summaries(*state.store, sql, list_limit(limit));
}

Result<JsonText> item_count(AppState& state) {
  return count_rows(*state.store, "SELECT COUNT(*) FROM clipboard_items");
}

Result<JsonText> get_summary_by_id(AppState& state, const std::string& id_text) {
  static const std::string sql =
      fmt::format("SELECT {}\nFROM clipboard_items\nWHERE id = ?1 AND deleted_at IS NULL", models::SUMMARY_COLUMNS);
  auto id = parse_item_id(id_text);
  if (!id) return std::unexpected(id.error());
  auto session = state.store->lock();
  auto statement = session.db().prepare(sql);
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::to_hyphenated(*id));
  auto row = statement->step();
  if (!row) return std::unexpected(row.error());
  if (!*row) return JsonText{"null"};
  auto summary = models::row_to_item(*statement);
  if (!summary) return std::unexpected(summary.error());
  return JsonText{models::to_json(*summary)};
}

Result<JsonText> get_text(AppState& state, const std::string& id_text) {
  auto id = parse_item_id(id_text);
  if (!id) return std::unexpected(id.error());
  auto item = store::load_item(*state.store, *id);
  if (!item) return std::unexpected(item.error());
  if (!*item) return JsonText{"null"};
  std::string_view data(reinterpret_cast<const char*>((*item)->data.data()), (*item)->data.size());
  return json_text_or_null(utf8::is_valid(data) ? std::optional<std::string>(data) : std::nullopt);
}

// The stored relative path of the item's thumbnail, trashed items included.
Result<std::optional<std::string>> thumbnail_path_of(store::Store& store, const util::Uuid& id) {
  auto session = store.lock();
  auto statement = session.db().prepare("SELECT thumbnail_path FROM clipboard_items WHERE id = ?1");
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::to_hyphenated(id));
  auto row = statement->step();
  if (!row) return std::unexpected(row.error());
  if (!*row) return std::nullopt;
  return store::Row(*statement).optional_text(0);
}

Result<JsonText> get_thumbnail(AppState& state, const std::string& id_text) {
  auto id = parse_item_id(id_text);
  if (!id) return std::unexpected(id.error());
  auto stored = thumbnail_path_of(*state.store, *id);
  if (!stored) return std::unexpected(stored.error());
  if (!*stored) return JsonText{"null"};
  auto bytes = read_stored_image(state.store->thumbnails_dir(), **stored);
  if (!bytes) return std::unexpected(bytes.error().prefixed("read thumbnail"));
  return JsonText{host::json_string(base64::encode(*bytes))};
}

Result<JsonText> get_link_thumb(AppState& state, const std::string& id_text) {
  auto thumb = link_preview::get_link_thumb(*state.store, id_text);
  if (!thumb) return std::unexpected(thumb.error());
  return json_text_or_null(*thumb);
}

Result<void> delete_item(AppState& state, host::App app, const std::string& id) {
  return change_one(app, *state.store, id, store::soft_delete_item);
}

Result<void> delete_many_items(host::App app, AppState& state, const std::vector<std::string>& ids) {
  return run_batch("delete_many_items", app, *state.store, ids, store::soft_delete_item);
}

Result<void> clear_history(AppState& state, host::App app) {
  {
    auto session = state.store->lock();
    auto statement =
        session.db().prepare("UPDATE clipboard_items\nSET deleted_at = ?1\nWHERE is_pinned = 0 AND deleted_at IS NULL");
    if (!statement) return std::unexpected(statement.error());
    statement->bind_text(1, util::store_time_text(util::clock().now_utc()));
    if (auto done = statement->run(); !done) return done;
  }
  announce_history_change(app);
  return {};
}

PerId pin(bool pinned) {
  return [pinned](store::Store& store, const util::Uuid& id) { return store::set_item_pinned(store, id, pinned); };
}

Result<void> set_pinned(AppState& state, host::App app, const std::string& id, bool pinned) {
  return change_one(app, *state.store, id, pin(pinned));
}

Result<void> set_pinned_many(host::App app, AppState& state, const std::vector<std::string>& ids, bool pinned) {
  return run_batch("set_pinned_many", app, *state.store, ids, pin(pinned));
}

Result<JsonText> list_expiring_items(AppState& state, std::optional<std::uint32_t> threshold_days) {
  std::uint32_t threshold =
      threshold_days ? std::clamp(*threshold_days, EXPIRING_THRESHOLD_MIN, EXPIRING_THRESHOLD_MAX) : EXPIRING_THRESHOLD_DEFAULT;
  auto items = store::query_expiring_items(*state.store, state.history_retention_days->load(),
                                           state.trash_retention_days->load(), threshold);
  if (!items) return std::unexpected(items.error());
  std::string out = "{";
  store::serialize_expiring_items(out, "active", items->history);
  out += ',';
  store::serialize_expiring_items(out, "trash", items->trash);
  out += '}';
  return JsonText{std::move(out)};
}

}  // namespace

std::vector<CommandRow> item_rows() {
  return {
      command("list_items", reads(state, optional_i64("limit")), list_items),
      command("item_count", reads(state), item_count),
      command("get_summary_by_id", reads(state, text("id")), get_summary_by_id),
      command("get_text", reads(state, text("id")), get_text),
      command("get_thumbnail", reads(state, text("id")), get_thumbnail),
      command("delete_item", reads(state, app, text("id")), delete_item),
      command("delete_many_items", reads(app, state, text_list("ids")), delete_many_items),
      command("clear_history", reads(state, app), clear_history),
      command("set_pinned", reads(state, app, text("id"), boolean("pinned")), set_pinned),
      command("set_pinned_many", reads(app, state, text_list("ids"), boolean("pinned")), set_pinned_many),
      command("list_expiring_items", reads(state, optional_u32("thresholdDays")), list_expiring_items),
      command("get_link_thumb", reads(state, text("id")), get_link_thumb),
  };
}

}  // namespace quorbin::commands
