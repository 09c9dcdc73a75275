#pragma once
// A thin owner of SQLite handles: one place for opening, preparing, binding, stepping and reading
// columns, where every failure becomes an Error carrying SQLite's own text.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quorbin::store {

class Statement;
struct StatementCache;

class Database {
 public:
  // `flags` are SQLITE_OPEN_* bits; `path` is UTF-8.
  static Result<Database> open(const std::string& path, int flags);

  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // One or more statements whose rows, if any, nobody reads.
  Result<void> exec(const std::string& sql);
  // Compiling a statement costs far more than running the small ones the store uses, so a
  // finished statement goes back to a per-connection cache, keyed by its text, for the next
  // prepare of the same text.
  Result<Statement> prepare(std::string_view sql);
  bool in_transaction() const;

  // Copies every frame of the write-ahead log into the database and empties the log file. Fails
  // while another statement of this connection is still reading.
  Result<void> checkpoint_truncate();
  // SQLite's text for the last failure on this connection.
  Error last_error() const;
  sqlite3* handle() const { return db_; }

 private:
  explicit Database(sqlite3* db);
  sqlite3* db_ = nullptr;
  std::unique_ptr<StatementCache> cache_;
};

class Statement {
 public:
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters are numbered from 1. A binding that SQLite refuses (a blob beyond its length
  // limit, say) is reported by the next step().
  void bind_text(int index, std::string_view value);
  void bind_optional_text(int index, const std::optional<std::string>& value);
  void bind_int(int index, std::int64_t value);
  void bind_blob(int index, std::span<const std::uint8_t> value);

  // True while a row is ready, false when the statement has run to its end.
  Result<bool> step();
  // Runs the statement to its end, ignoring any rows.
  Result<void> run();
  // Makes the statement ready to run again; bindings stay until they are replaced.
  void reset();

  // Storage class of column `col` of the current row (SQLITE_INTEGER ... SQLITE_NULL).
  int column_type(int col) const;
  std::string column_name(int col) const;
  std::string_view column_text(int col) const;
  std::span<const std::uint8_t> column_blob(int col) const;
  std::int64_t column_int(int col) const;

 private:
  friend class Database;
  Statement(sqlite3* db, sqlite3_stmt* stmt, StatementCache* cache, const std::string* key)
      : db_(db), stmt_(stmt), cache_(cache), key_(key) {}
  void note_bind(int rc);
  // Hands the statement back to the cache it came from.
  void release();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  StatementCache* cache_ = nullptr;
  const std::string* key_ = nullptr;
  std::optional<Error> bind_error_;
};

// Reads the columns of a statement's current row by storage class. A read that meets another
// class (NULL where a value is required, text where an integer is expected) returns an empty
// value and keeps the first such type error for status().
class Row {
 public:
  explicit Row(const Statement& statement) : statement_(statement) {}

  std::string text(int col);
  // The text without a copy, valid until the statement moves on.
  std::string_view text_view(int col);
  std::optional<std::string> optional_text(int col);
  std::int64_t integer(int col);
  // An integer, any value but 0 being true.
  bool flag(int col);
  std::vector<std::uint8_t> blob(int col);

  Result<void> status() const;

 private:
  bool expect(int col, int storage_class);

  const Statement& statement_;
  std::optional<Error> error_;
};

// "BEGIN DEFERRED" ... "COMMIT"; a transaction that is not committed is rolled back when its
// guard goes, so an early return or a crash never leaves the connection inside it.
class Transaction {
 public:
  static Result<Transaction> begin(Database& db);

  Transaction(Transaction&& other) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // On failure a transaction that is still open is rolled back.
  Result<void> commit();

 private:
  explicit Transaction(Database& db) : db_(&db) {}
  void rollback_if_open();

  Database* db_;
};

}  // namespace quorbin::store
