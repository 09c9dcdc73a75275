#include "store/schema.hpp"

#include <array>
#include <string>

#include <fmt/format.h>

#include "util/log.hpp"

namespace quorbin::store {
namespace {

constexpr std::string_view kSchemaTarget = "quorbin_lib::store::schema";

// The first schema. The pinboard and excluded-application tables and user_title were dropped
// again by step 4; a new database still passes through them so that every database has walked
// the same path.
constexpr std::array<std::string_view, 7> kStep1{
    "CREATE TABLE IF NOT EXISTS clipboard_items ("
    "id TEXT PRIMARY KEY NOT NULL, "
    "content_type TEXT NOT NULL, "
    "data BLOB NOT NULL, "
    "text_preview TEXT, "
    "source_app TEXT, "
    "content_hash TEXT NOT NULL, "
    "created_at TEXT NOT NULL, "
    "user_title TEXT, "
    "is_pinned INTEGER NOT NULL DEFAULT 0, "
    "byte_size INTEGER NOT NULL DEFAULT 0, "
    "thumbnail_path TEXT)",
    "CREATE INDEX IF NOT EXISTS idx_clipboard_created_at ON clipboard_items (created_at DESC)",
    "CREATE INDEX IF NOT EXISTS idx_clipboard_hash_time ON clipboard_items (content_hash, created_at DESC)",
    "CREATE INDEX IF NOT EXISTS idx_clipboard_pinned ON clipboard_items (is_pinned, created_at DESC)",
    "CREATE TABLE IF NOT EXISTS pinboards ("
    "id TEXT PRIMARY KEY NOT NULL, "
    "name TEXT NOT NULL, "
    "color TEXT, "
    "sort_order INTEGER NOT NULL DEFAULT 0, "
    "created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS pinboard_entries ("
    "pinboard_id TEXT NOT NULL REFERENCES pinboards(id) ON DELETE CASCADE, "
    "item_id TEXT NOT NULL REFERENCES clipboard_items(id) ON DELETE CASCADE, "
    "sort_order INTEGER NOT NULL DEFAULT 0, "
    "created_at TEXT NOT NULL, "
    "PRIMARY KEY (pinboard_id, item_id))",
    "CREATE TABLE IF NOT EXISTS excluded_apps ("
    "bundle_id TEXT PRIMARY KEY NOT NULL, "
    "display_name TEXT, "
    "created_at TEXT NOT NULL)",
};

// Link previews.
constexpr std::array<std::string_view, 6> kStep2{
    "ALTER TABLE clipboard_items ADD COLUMN link_title TEXT",
    "ALTER TABLE clipboard_items ADD COLUMN link_description TEXT",
    "ALTER TABLE clipboard_items ADD COLUMN link_image_path TEXT",
    "ALTER TABLE clipboard_items ADD COLUMN link_site_name TEXT",
    "ALTER TABLE clipboard_items ADD COLUMN link_fetched_at TEXT",
    "ALTER TABLE clipboard_items ADD COLUMN link_failed INTEGER NOT NULL DEFAULT 0",
};

// Trash.
constexpr std::array<std::string_view, 2> kStep3{
    "ALTER TABLE clipboard_items ADD COLUMN deleted_at TEXT;",
    "CREATE INDEX IF NOT EXISTS idx_clipboard_deleted_at ON clipboard_items (deleted_at) "
    "WHERE deleted_at IS NOT NULL",
};

// Removal of the pinboard and excluded-application tables and of user_title.
constexpr std::array<std::string_view, 4> kStep4{
    "DROP TABLE IF EXISTS pinboard_entries;",
    "DROP TABLE IF EXISTS pinboards;",
    "DROP TABLE IF EXISTS excluded_apps;",
    "ALTER TABLE clipboard_items DROP COLUMN user_title;",
};

constexpr std::array<MigrationStep, SCHEMA_VERSION> kSteps{{
    {1, kStep1},
    {2, kStep2},
    {3, kStep3},
    {4, kStep4},
}};

Result<int> read_schema_version(Database& db) {
  auto statement = db.prepare("PRAGMA user_version");
  if (!statement) return std::unexpected(statement.error());
  auto row = statement->step();
  if (!row) return std::unexpected(row.error());
  if (!*row) return fail("PRAGMA user_version returned no row");
  return static_cast<int>(statement->column_int(0));
}

}  // namespace

std::span<const MigrationStep> migration_steps() { return kSteps; }

Result<void> run_migration_step(Database& db, const MigrationStep& step) {
  auto transaction = Transaction::begin(db);
  if (!transaction) return std::unexpected(transaction.error());
  for (std::string_view sql : step.statements) {
    if (auto ok = db.exec(std::string(sql)); !ok) return ok;
  }
  // PRAGMA user_version is transactional: written here, it commits or rolls back with the step.
  if (auto ok = db.exec(fmt::format("PRAGMA user_version = {}", step.version)); !ok) return ok;
  return transaction->commit();
}

Result<void> migrate(Database& db, int target) {
  auto start = read_schema_version(db);
  if (!start) return std::unexpected(start.error());
  for (const MigrationStep& step : kSteps) {
    if (step.version <= *start || step.version > target) continue;
    if (auto ok = run_migration_step(db, step); !ok) return ok;
  }
  auto final_version = read_schema_version(db);
  if (!final_version) return std::unexpected(final_version.error());
  if (*final_version == *start) {
    log::info(kSchemaTarget, "schema at v{} (no migration)", *start);
  } else {
    log::info(kSchemaTarget, "schema migrated v{} → v{} (current = v{})", *start, *final_version, SCHEMA_VERSION);
  }
  return {};
}

}  // namespace quorbin::store
