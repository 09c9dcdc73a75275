#include "store/store.hpp"

#include <sqlite3.h>

#include <system_error>

#include "store/schema.hpp"
#include "util/path_text.hpp"
#include "util/utf8.hpp"

namespace quorbin::store {
namespace {

constexpr int kBusyTimeoutMs = 5000;

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;

// Each fatal: a connection that cannot be set up like this is not one the program can use.
constexpr std::string_view kPragmas[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA foreign_keys = ON",
    // Deleted rows are overwritten, so a purged secret's plaintext does not linger in free pages.
    "PRAGMA secure_delete = ON",
};

}  // namespace

Store::Store(Database db, std::filesystem::path thumbnails_dir)
    : db_(std::move(db)), thumbnails_dir_(std::move(thumbnails_dir)) {}

Result<std::unique_ptr<Store>> open_store(const std::filesystem::path& db_path,
                                          const std::filesystem::path& thumbnails_dir) {
  // Folder errors are ignored: opening the database reports the real problem.
  std::error_code ignored;
  std::filesystem::create_directories(thumbnails_dir, ignored);
  if (db_path.has_parent_path()) std::filesystem::create_directories(db_path.parent_path(), ignored);

  // SQLite takes UTF-8 everywhere; on Windows the native form is UTF-16.
  const std::string path = util::path_to_utf8(db_path);
  if (!utf8::is_valid(path)) return fail("database path is not valid Unicode: {}", utf8::decode_lossy(path));
  if (path.find('\0') != std::string::npos) return fail("database path contains a NUL character");

  auto db = Database::open(path, kOpenFlags);
  if (!db) return std::unexpected(db.error());
  sqlite3_extended_result_codes(db->handle(), 1);
  sqlite3_busy_timeout(db->handle(), kBusyTimeoutMs);

  for (std::string_view pragma : kPragmas) {
    if (auto ok = db->exec(std::string(pragma)); !ok) return std::unexpected(ok.error());
  }
  if (auto ok = migrate(*db); !ok) return std::unexpected(ok.error());
  return std::make_unique<Store>(std::move(*db), thumbnails_dir);
}

}  // namespace quorbin::store
