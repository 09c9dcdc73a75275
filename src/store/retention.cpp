#include "store/retention.hpp"

#include <sqlite3.h>

#include <string_view>

#include "events.hpp"
#include "host/runtime/sleep.hpp"
#include "store/image_paths.hpp"
#include "store/purge.hpp"
#include "util/clock.hpp"
#include "util/json_writer.hpp"
#include "util/log.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

constexpr std::string_view kSweepTarget = "quorbin_lib";
constexpr std::string_view kStoreTarget = "quorbin_lib::store";

constexpr std::string_view kMoveExpiredHistory =
    "UPDATE clipboard_items "
    "SET deleted_at = ?1 "
    "WHERE is_pinned = 0 "
    "AND deleted_at IS NULL "
    "AND created_at < ?2 "
    "RETURNING id";
constexpr std::string_view kExpiredTrashImages =
    "SELECT thumbnail_path, link_image_path "
    "FROM clipboard_items "
    "WHERE deleted_at IS NOT NULL AND deleted_at < ?1";
constexpr std::string_view kDeleteExpiredTrash =
    "DELETE FROM clipboard_items "
    "WHERE deleted_at IS NOT NULL AND deleted_at < ?1";

std::string cutoff_text(std::uint32_t days) { return util::store_time_text(util::subtract_days(util::clock().now_utc(), days)); }

std::optional<std::string> optional_column(const Statement& row, int col) {
  if (row.column_type(col) == SQLITE_NULL) return std::nullopt;
  return std::string(row.column_text(col));
}

// A failure of the first sweep counts as nothing done, silently; later ones are logged first.
template <class T>
T value_or_logged(Result<T> result, bool log_failure, std::string_view what, T nothing) {
  if (result) return std::move(*result);
  if (log_failure) log::warn(kSweepTarget, "{} auto-purge failed: {}", what, result.error().message);
  return nothing;
}

void sweep(Store& store, const RetentionSettings& settings, host::EventSink& app, bool log_failures) {
  auto moved = value_or_logged(purge_expired_history(store, settings.history_retention_days->load()), log_failures,
                               "history", std::vector<util::Uuid>{});
  auto purged = value_or_logged(purge_expired_trash(store, settings.trash_retention_days->load()), log_failures,
                                "trash", std::int64_t{0});
  emit_clipboard_swept(app, moved, purged);
}

}  // namespace

Result<std::vector<util::Uuid>> purge_expired_history(Store& store, std::uint32_t history_days) {
  if (history_days == 0) return std::vector<util::Uuid>{};
  std::string cutoff = cutoff_text(history_days);
  auto session = store.lock();
  auto statement = session.db().prepare(kMoveExpiredHistory);
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::store_time_text(util::clock().now_utc()));
  statement->bind_text(2, cutoff);
  std::vector<util::Uuid> moved;
  while (true) {
    auto has_row = statement->step();
    if (!has_row) return std::unexpected(has_row.error());
    if (!*has_row) return moved;
    auto id = util::parse_uuid(statement->column_text(0));
    if (id) {
      moved.push_back(*id);
    } else {
      log::warn(kStoreTarget, "purge_expired_history: bad uuid: {}", id.error().message);
    }
  }
}

namespace {

// The image files of the trashed rows older than `cutoff`, then the rows.
Result<std::int64_t> delete_expired_trash(Store::Session& session, const std::string& cutoff) {
  auto images = session.db().prepare(kExpiredTrashImages);
  if (!images) return std::unexpected(images.error());
  images->bind_text(1, cutoff);
  while (true) {
    auto has_row = images->step();
    if (!has_row) return std::unexpected(has_row.error());
    if (!*has_row) break;
    remove_stored_image(session.thumbnails_dir(), optional_column(*images, 0));
    remove_stored_image(session.thumbnails_dir(), optional_column(*images, 1));
  }
  auto removal = session.db().prepare(kDeleteExpiredTrash);
  if (!removal) return std::unexpected(removal.error());
  removal->bind_text(1, cutoff);
  if (auto ran = removal->run(); !ran) return std::unexpected(ran.error());
  return static_cast<std::int64_t>(sqlite3_changes64(session.db().handle()));
}

}  // namespace

Result<std::int64_t> purge_expired_trash(Store& store, std::uint32_t trash_days) {
  if (trash_days == 0) return 0;
  std::string cutoff = cutoff_text(trash_days);
  return purge_for_good(store, [&](Store::Session& session) { return delete_expired_trash(session, cutoff); });
}

std::string clipboard_swept_payload(std::span<const util::Uuid> moved_ids, std::int64_t purged_count) {
  std::string out = fmt::format("{{\"historySwept\":{},\"trashSwept\":{},\"historyUndoIds\":[", moved_ids.size(),
                                purged_count);
  if (moved_ids.size() <= MAX_UNDO_IDS) {
    for (std::size_t i = 0; i < moved_ids.size(); ++i) {
      if (i > 0) out += ',';
      json::append_quoted(out, util::to_hyphenated(moved_ids[i]));
    }
  }
  out += "]}";
  return out;
}

void emit_clipboard_swept(host::EventSink& app, std::span<const util::Uuid> moved_ids, std::int64_t purged_count) {
  if (moved_ids.empty() && purged_count == 0) return;
  (void)app.emit("clipboard-swept", clipboard_swept_payload(moved_ids, purged_count));
  if (!moved_ids.empty()) (void)emit_clipboard_updated(app, {.inserted = false, .id = std::nullopt});
}

void retention_sweeper(std::shared_ptr<Store> store, RetentionSettings settings, host::EventSink& app) {
  sweep(*store, settings, app, false);
  host::runtime::Interval interval(RETENTION_SWEEP_INTERVAL);
  interval.tick();  // the first tick comes at once: the sweep above stands for it
  while (true) {
    interval.tick();
    sweep(*store, settings, app, true);
  }
}

}  // namespace quorbin::store
