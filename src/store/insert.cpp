#include "store/insert.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <system_error>
#include <vector>

#include "os/win32.hpp"
#include "store/image_paths.hpp"
#include "util/crash.hpp"
#include "util/sha256.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

using ImagePathList = std::vector<std::optional<std::string>>;

constexpr std::string_view kFindTwin =
    "SELECT id, created_at FROM clipboard_items "
    "WHERE content_hash = ?1 AND created_at >= ?2 "
    "ORDER BY created_at DESC LIMIT 1";

constexpr std::string_view kRefreshTwin = "UPDATE clipboard_items SET created_at = ?1 WHERE id = ?2";

constexpr std::string_view kInsertItem =
    "INSERT INTO clipboard_items (id, content_type, data, text_preview, source_app, content_hash, created_at, "
    "is_pinned, byte_size, thumbnail_path) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";

// The caps. Both orders come from covering index scans, so finding the rows beyond the limits
// never reads a row itself: a table lookup of deleted_at would walk through the data of every
// candidate (megabytes of overflow pages for an image) on every insert. A history row is an
// unpinned row that is not among the trashed ones of the partial index.
constexpr std::string_view kTrashedNewestFirst =
    "SELECT rowid FROM clipboard_items WHERE deleted_at IS NOT NULL ORDER BY deleted_at DESC";
constexpr std::string_view kUnpinnedNewestFirst =
    "SELECT rowid FROM clipboard_items WHERE is_pinned = 0 ORDER BY created_at DESC";
// The capped rows go outright; their image files would otherwise stay behind with nothing
// pointing at them.
constexpr std::string_view kDeleteCapped =
    "DELETE FROM clipboard_items WHERE rowid = ?1 RETURNING thumbnail_path, link_image_path";

util::Uuid new_item_id() {
  std::array<std::uint8_t, 16> random{};
  if (os::ProcessPrng(random.data(), random.size()) != os::TRUE)
    crash("could not retrieve random bytes for uuid: ProcessPrng failed");
  return util::uuid_v4_from_bytes(random);
}

// Write errors are ignored: the row keeps its path, and readers of a missing file find no image.
std::optional<std::string> write_thumbnail(const std::filesystem::path& thumbnails_dir, const util::Uuid& id,
                                           const std::optional<models::Bytes>& thumbnail) {
  if (!thumbnail) return std::nullopt;
  std::string rel = thumbnail_rel_path(id);
  if (auto full = stored_image_path(thumbnails_dir, rel)) {
    std::error_code ignored;
    std::filesystem::create_directories(full->parent_path(), ignored);
    std::ofstream out(*full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(thumbnail->data()), std::streamsize(thumbnail->size()));
  }
  return rel;
}

Result<std::vector<std::int64_t>> rowids(Database& db, std::string_view sql) {
  auto statement = db.prepare(sql);
  if (!statement) return std::unexpected(statement.error());
  std::vector<std::int64_t> out;
  for (;;) {
    auto has_row = statement->step();
    if (!has_row) return std::unexpected(has_row.error());
    if (!*has_row) return out;
    out.push_back(statement->column_int(0));
  }
}

// The unpinned history rows beyond the MAX_HISTORY_ITEMS newest, and the trashed rows beyond the
// MAX_TRASH_ITEMS most recently trashed, pinned or not.
Result<std::vector<std::int64_t>> capped_rows(Database& db) {
  auto trashed = rowids(db, kTrashedNewestFirst);
  if (!trashed) return std::unexpected(trashed.error());
  auto unpinned = rowids(db, kUnpinnedNewestFirst);
  if (!unpinned) return std::unexpected(unpinned.error());

  std::vector<std::int64_t> in_trash = *trashed;
  std::sort(in_trash.begin(), in_trash.end());
  std::vector<std::int64_t> capped;
  std::int64_t history_rows = 0;
  for (std::int64_t rowid : *unpinned) {
    if (std::binary_search(in_trash.begin(), in_trash.end(), rowid)) continue;
    if (++history_rows > MAX_HISTORY_ITEMS) capped.push_back(rowid);
  }
  if (std::int64_t(trashed->size()) > MAX_TRASH_ITEMS)
    capped.insert(capped.end(), trashed->begin() + MAX_TRASH_ITEMS, trashed->end());
  return capped;
}

Result<void> apply_caps(Database& db, ImagePathList& removed) {
  auto capped = capped_rows(db);
  if (!capped) return std::unexpected(capped.error());
  if (capped->empty()) return {};
  auto statement = db.prepare(kDeleteCapped);
  if (!statement) return std::unexpected(statement.error());
  for (std::int64_t rowid : *capped) {
    statement->bind_int(1, rowid);
    auto has_row = statement->step();
    if (!has_row) return std::unexpected(has_row.error());
    if (*has_row) {
      // A path column that does not hold text names no file; it must not stop the insert.
      Row row(*statement);
      removed.push_back(row.optional_text(0));
      removed.push_back(row.optional_text(1));
    }
    if (auto ok = statement->run(); !ok) return ok;
    statement->reset();
  }
  return {};
}

// The twin's id text as stored, or none.
Result<std::optional<std::string>> find_twin(Database& db, const std::string& hash, util::UtcTime now) {
  auto statement = db.prepare(kFindTwin);
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, hash);
  statement->bind_text(2, util::store_time_text(now - std::chrono::seconds(DEDUP_WINDOW_SECS)));
  auto has_row = statement->step();
  if (!has_row) return std::unexpected(has_row.error());
  if (!*has_row) return std::nullopt;
  Row row(*statement);
  std::string id = row.text(0);
  if (auto ok = row.status(); !ok) return std::unexpected(ok.error());
  return id;
}

Result<void> refresh_twin(Database& db, const std::string& twin_id, util::UtcTime now) {
  auto statement = db.prepare(kRefreshTwin);
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::store_time_text(now));
  statement->bind_text(2, twin_id);
  return statement->run();
}

Result<void> insert_row(Database& db, const util::Uuid& id, const clipboard::ClassifiedEntry& entry,
                        const std::optional<std::string>& source_app, const std::string& hash, util::UtcTime now,
                        const std::optional<std::string>& thumbnail_path) {
  auto statement = db.prepare(kInsertItem);
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::to_hyphenated(id));
  statement->bind_text(2, models::content_type_tag(entry.content_type));
  statement->bind_blob(3, entry.data);
  statement->bind_optional_text(4, entry.text_preview);
  statement->bind_optional_text(5, source_app);
  statement->bind_text(6, hash);
  statement->bind_text(7, util::store_time_text(now));
  statement->bind_int(8, 0);
  statement->bind_int(9, std::int64_t(entry.data.size()));
  statement->bind_optional_text(10, thumbnail_path);
  return statement->run();
}

Result<InsertOutcome> insert_in_transaction(Store::Session& session, const clipboard::ClassifiedEntry& entry,
                                            const std::optional<std::string>& source_app, const std::string& hash,
                                            util::UtcTime now, ImagePathList& removed) {
  Database& db = session.db();
  auto transaction = Transaction::begin(db);
  if (!transaction) return std::unexpected(transaction.error());

  auto twin = find_twin(db, hash, now);
  if (!twin) return std::unexpected(twin.error());
  if (*twin) {
    if (auto ok = refresh_twin(db, **twin, now); !ok) return std::unexpected(ok.error());
    if (auto ok = transaction->commit(); !ok) return std::unexpected(ok.error());
    return Deduplicated{};
  }

  util::Uuid id = new_item_id();
  auto thumbnail_path = write_thumbnail(session.thumbnails_dir(), id, entry.thumbnail);
  if (auto ok = insert_row(db, id, entry, source_app, hash, now, thumbnail_path); !ok)
    return std::unexpected(ok.error());
  if (auto ok = apply_caps(db, removed); !ok) return std::unexpected(ok.error());
  if (auto ok = transaction->commit(); !ok) return std::unexpected(ok.error());
  return Inserted{id};
}

}  // namespace

Result<InsertOutcome> insert_classified(Store& store, const clipboard::ClassifiedEntry& entry,
                                        const std::optional<std::string>& source_app) {
  const std::string hash = util::sha256_hex(entry.data);
  const util::UtcTime now = util::clock().now_utc();

  auto session = store.lock();
  ImagePathList removed;
  auto outcome = insert_in_transaction(session, entry, source_app, hash, now, removed);
  // Only rows whose deletion is committed lose their files.
  if (outcome) {
    for (const auto& path : removed) remove_stored_image(session.thumbnails_dir(), path);
  }
  return outcome;
}

}  // namespace quorbin::store
