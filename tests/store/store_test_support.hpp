#pragma once
// Real SQLite files in a fresh temporary folder per test, and direct SQL for setting up states
// that the program's own operations would take long to reach.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "store/store.hpp"
#include "models.hpp"
#include "util/clock.hpp"
#include "util/sha256.hpp"

namespace quorbin::test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the bytes of the database file or of its write-ahead log hold `text` anywhere.
inline bool files_hold(const std::filesystem::path& db_path, std::string_view text) {
  for (std::string_view suffix : {"", "-wal"}) {
    if (read_file(db_path.string() + std::string(suffix)).find(text) != std::string::npos) return true;
  }
  return false;
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline models::Bytes bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A well-formed version 4 id text that is easy to tell apart: ...-8000-00000000002a for 42.
inline std::string test_id(int n) { return fmt::format("00000000-0000-4000-8000-{:012x}", n); }

inline std::string sql_text(const std::optional<std::string>& value) {
  if (!value) return "NULL";
  std::string out = "'";
  for (char c : *value) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// One row of the final schema, written as it stands.
struct SeedRow {
  std::string id;
  std::string data;
  std::string created_at;
  std::string content_type = "plainText";
  bool pinned = false;
  std::optional<std::string> deleted_at = std::nullopt;
  std::optional<std::string> thumbnail_path = std::nullopt;
  std::optional<std::string> link_image_path = std::nullopt;
};

inline void exec(store::Database& db, const std::string& sql) {
  auto ok = db.exec(sql);
  ASSERT_TRUE(ok) << sql << ": " << ok.error().message;
}

inline void exec(store::Store& store, const std::string& sql) {
  auto session = store.lock();
  exec(session.db(), sql);
}

inline void seed(store::Store& store, const SeedRow& row) {
  exec(store, fmt::format("INSERT INTO clipboard_items (id, content_type, data, text_preview, content_hash, "
                          "created_at, is_pinned, byte_size, thumbnail_path, link_image_path, deleted_at) "
                          "VALUES ({}, {}, CAST({} AS BLOB), {}, '{}', {}, {}, {}, {}, {}, {})",
                          sql_text(row.id), sql_text(row.content_type), sql_text(row.data), sql_text(row.data),
                          util::sha256_hex(bytes(row.data)), sql_text(row.created_at), row.pinned ? 1 : 0, row.data.size(),
                          sql_text(row.thumbnail_path), sql_text(row.link_image_path), sql_text(row.deleted_at)));
}

// The first column of the first row as text (NULL as none).
inline std::optional<std::string> query_text(store::Database& db, const std::string& sql) {
  auto statement = db.prepare(sql);
  EXPECT_TRUE(statement) << sql << ": " << statement.error().message;
  if (!statement) return std::nullopt;
  auto row = statement->step();
  EXPECT_TRUE(row && *row) << sql;
  if (!row || !*row || statement->column_type(0) == SQLITE_NULL) return std::nullopt;
  return std::string(statement->column_text(0));
}

inline std::optional<std::string> query_text(store::Store& store, const std::string& sql) {
  auto session = store.lock();
  return query_text(session.db(), sql);
}

inline std::int64_t query_int(store::Store& store, const std::string& sql) {
  return std::stoll(query_text(store, sql).value_or("-1"));
}

// A store in a fresh folder, with a manual clock installed for the test's lifetime.
class StoreTest : public ::testing::Test {
 protected:
  std::filesystem::path db_path() const { return dir_.path() / "data" / "quorbin.db"; }
  std::filesystem::path thumbnails_dir() const { return dir_.path() / "data" / "thumbnails"; }

  store::Store& open() {
    auto opened = store::open_store(db_path(), thumbnails_dir());
    if (!opened) throw std::runtime_error("open_store: " + opened.error().message);
    store_ = std::move(*opened);
    return *store_;
  }

  store::Store& store() { return store_ ? *store_ : open(); }

  TempDir dir_;
  util::ManualClock clock_;
  util::ScopedClock use_clock_{clock_};
  std::unique_ptr<store::Store> store_;
};

// An SQLite commit hook that turns every COMMIT into a rollback.
inline int veto_commit(void*) { return 1; }

}  // namespace quorbin::test
