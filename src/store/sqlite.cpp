#include "store/sqlite.hpp"

#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <utility>

namespace quorbin::store {

// Idle compiled statements by their SQL text; a statement in use has a null entry. Entries are
// never erased, so a Statement may keep a pointer to its key.
struct StatementCache {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, sqlite3_stmt*, Hash, std::equal_to<>> idle;

  ~StatementCache() {
    for (auto& [sql, stmt] : idle) sqlite3_finalize(stmt);
  }
};

namespace {

std::string_view storage_class_name(int storage_class) {
  switch (storage_class) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "REAL";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    default: return "NULL";
  }
}

}  // namespace

// --- Database ---

Result<Database> Database::open(const std::string& path, int flags) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) {
    // Without a handle SQLite could not even allocate one.
    if (!raw) return fail("{}", sqlite3_errstr(rc));
    return std::unexpected(db.last_error());
  }
  return db;
}

Database::Database(sqlite3* db) : db_(db), cache_(std::make_unique<StatementCache>()) {}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), cache_(std::move(other.cache_)) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    cache_.reset();
    sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
    cache_ = std::move(other.cache_);
  }
  return *this;
}

Database::~Database() {
  cache_.reset();
  sqlite3_close_v2(db_);
}

Result<void> Database::exec(const std::string& sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return {};
  Error error{message ? message : sqlite3_errstr(rc)};
  sqlite3_free(message);
  return std::unexpected(std::move(error));
}

Result<void> Database::checkpoint_truncate() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
    return std::unexpected(last_error());
  return {};
}

Result<Statement> Database::prepare(std::string_view sql) {
  auto entry = cache_->idle.find(sql);
  if (entry != cache_->idle.end() && entry->second) {
    return Statement(db_, std::exchange(entry->second, nullptr), cache_.get(), &entry->first);
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return std::unexpected(last_error());
  }
  if (entry == cache_->idle.end()) entry = cache_->idle.emplace(std::string(sql), nullptr).first;
  return Statement(db_, stmt, cache_.get(), &entry->first);
}

bool Database::in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

Error Database::last_error() const { return Error{sqlite3_errmsg(db_)}; }

// --- Statement ---

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_),
      stmt_(std::exchange(other.stmt_, nullptr)),
      cache_(other.cache_),
      key_(other.key_),
      bind_error_(std::move(other.bind_error_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    release();
    db_ = other.db_;
    stmt_ = std::exchange(other.stmt_, nullptr);
    cache_ = other.cache_;
    key_ = other.key_;
    bind_error_ = std::move(other.bind_error_);
  }
  return *this;
}

Statement::~Statement() { release(); }

void Statement::release() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  sqlite3_stmt*& slot = cache_->idle.find(*key_)->second;
  if (slot) {
    sqlite3_finalize(stmt_);  // the same text was prepared twice at once; one copy is enough
  } else {
    slot = stmt_;
  }
  stmt_ = nullptr;
}

void Statement::note_bind(int rc) {
  if (rc != SQLITE_OK && !bind_error_) bind_error_ = Error{sqlite3_errmsg(db_)};
}

void Statement::bind_text(int index, std::string_view value) {
  note_bind(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bind_optional_text(int index, const std::optional<std::string>& value) {
  if (value) {
    bind_text(index, *value);
  } else {
    note_bind(sqlite3_bind_null(stmt_, index));
  }
}

void Statement::bind_int(int index, std::int64_t value) { note_bind(sqlite3_bind_int64(stmt_, index, value)); }

void Statement::bind_blob(int index, std::span<const std::uint8_t> value) {
  // A null pointer would bind NULL; an empty blob is still a blob.
  static const std::uint8_t kEmpty = 0;
  const void* data = value.empty() ? &kEmpty : value.data();
  note_bind(sqlite3_bind_blob64(stmt_, index, data, value.size(), SQLITE_TRANSIENT));
}

Result<bool> Statement::step() {
  if (bind_error_) return std::unexpected(*bind_error_);
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return std::unexpected(Error{sqlite3_errmsg(db_)});
}

Result<void> Statement::run() {
  for (;;) {
    auto row = step();
    if (!row) return std::unexpected(row.error());
    if (!*row) return {};
  }
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  bind_error_.reset();
}

int Statement::column_type(int col) const { return sqlite3_column_type(stmt_, col); }

std::string Statement::column_name(int col) const {
  const char* name = sqlite3_column_name(stmt_, col);
  return name ? name : "?";
}

std::string_view Statement::column_text(int col) const {
  const unsigned char* text = sqlite3_column_text(stmt_, col);
  int size = sqlite3_column_bytes(stmt_, col);
  return text ? std::string_view(reinterpret_cast<const char*>(text), std::size_t(size)) : std::string_view{};
}

std::span<const std::uint8_t> Statement::column_blob(int col) const {
  const void* blob = sqlite3_column_blob(stmt_, col);
  int size = sqlite3_column_bytes(stmt_, col);
  return blob ? std::span(static_cast<const std::uint8_t*>(blob), std::size_t(size)) : std::span<const std::uint8_t>{};
}

std::int64_t Statement::column_int(int col) const { return sqlite3_column_int64(stmt_, col); }

// --- Row ---

bool Row::expect(int col, int storage_class) {
  int found = statement_.column_type(col);
  if (found == storage_class) return true;
  if (!error_)
    error_ = Error::format("column {} ({}): expected {}, found {}", col, statement_.column_name(col),
                           storage_class_name(storage_class), storage_class_name(found));
  return false;
}

std::string Row::text(int col) { return std::string(text_view(col)); }

std::string_view Row::text_view(int col) {
  return expect(col, SQLITE_TEXT) ? statement_.column_text(col) : std::string_view{};
}

std::optional<std::string> Row::optional_text(int col) {
  if (statement_.column_type(col) == SQLITE_NULL) return std::nullopt;
  return expect(col, SQLITE_TEXT) ? std::optional(std::string(statement_.column_text(col))) : std::nullopt;
}

std::int64_t Row::integer(int col) { return expect(col, SQLITE_INTEGER) ? statement_.column_int(col) : 0; }

bool Row::flag(int col) { return integer(col) != 0; }

std::vector<std::uint8_t> Row::blob(int col) {
  if (!expect(col, SQLITE_BLOB)) return {};
  auto bytes = statement_.column_blob(col);
  return {bytes.begin(), bytes.end()};
}

Result<void> Row::status() const {
  if (error_) return std::unexpected(*error_);
  return {};
}

// --- Transaction ---

Result<Transaction> Transaction::begin(Database& db) {
  if (auto ok = db.exec("BEGIN DEFERRED"); !ok) return std::unexpected(ok.error());
  return Transaction(db);
}

Transaction::Transaction(Transaction&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Transaction::~Transaction() { rollback_if_open(); }

void Transaction::rollback_if_open() {
  // The rollback's own failure leaves nothing better to do: the caller already has an error.
  if (db_ && db_->in_transaction()) (void)db_->exec("ROLLBACK");
  db_ = nullptr;
}

Result<void> Transaction::commit() {
  auto ok = db_->exec("COMMIT");
  if (ok) {
    db_ = nullptr;
  } else {
    rollback_if_open();
  }
  return ok;
}

}  // namespace quorbin::store
