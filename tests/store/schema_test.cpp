#include <gtest/gtest.h>

#include <sqlite3.h>

#include "store/schema.hpp"
#include "store/store_test_support.hpp"
#include "util/log.hpp"

namespace quorbin::store {
namespace {

using test::exec;
using test::query_text;

constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// "name TYPE NOTNULL DEFAULT PK" for every column of a table, in order.
std::vector<std::string> columns_of(Database& db, const std::string& table) {
  std::vector<std::string> out;
  auto statement = db.prepare(fmt::format("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('{}')", table));
  EXPECT_TRUE(statement);
  while (statement && statement->step().value_or(false)) {
    out.push_back(fmt::format("{} {} {} {} {}", statement->column_text(0), statement->column_text(1),
                              statement->column_int(2), statement->column_text(3), statement->column_int(4)));
  }
  return out;
}

std::vector<std::string> schema_objects(Database& db) {
  std::vector<std::string> out;
  auto statement = db.prepare("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
  while (statement && statement->step().value_or(false))
    out.push_back(fmt::format("{} {}", statement->column_text(0), statement->column_text(1)));
  return out;
}

const std::vector<std::string> kFinalColumns{
    "id TEXT 1  1",
    "content_type TEXT 1  0",
    "data BLOB 1  0",
    "text_preview TEXT 0  0",
    "source_app TEXT 0  0",
    "content_hash TEXT 1  0",
    "created_at TEXT 1  0",
    "is_pinned INTEGER 1 0 0",
    "byte_size INTEGER 1 0 0",
    "thumbnail_path TEXT 0  0",
    "link_title TEXT 0  0",
    "link_description TEXT 0  0",
    "link_image_path TEXT 0  0",
    "link_site_name TEXT 0  0",
    "link_fetched_at TEXT 0  0",
    "link_failed INTEGER 1 0 0",
    "deleted_at TEXT 0  0",
};

const std::vector<std::string> kFinalObjects{
    "table clipboard_items",
    "index idx_clipboard_created_at",
    "index idx_clipboard_deleted_at",
    "index idx_clipboard_hash_time",
    "index idx_clipboard_pinned",
};

class SchemaTest : public test::StoreTest {
 protected:
  // A database brought to `version` by the program's own steps, closed again.
  void make_fixture(int version, const std::vector<std::string>& statements = {}) {
    std::filesystem::create_directories(db_path().parent_path());
    auto db = Database::open(db_path().string(), kFlags);
    ASSERT_TRUE(db);
    ASSERT_TRUE(migrate(*db, version));
    for (const auto& sql : statements) exec(*db, sql);
  }

  Database reopen_raw() { return std::move(*Database::open(db_path().string(), kFlags)); }
};

TEST_F(SchemaTest, NewDataFolderGetsBothFoldersAndTheWholeSchema) {
  log::Capture logs;
  open();
  EXPECT_TRUE(std::filesystem::is_directory(thumbnails_dir()));
  EXPECT_TRUE(std::filesystem::is_regular_file(db_path()));
  EXPECT_TRUE(logs.has(log::Level::Info, "schema migrated v0 → v4 (current = v4)"));

  auto session = store().lock();
  EXPECT_EQ(query_text(session.db(), "PRAGMA user_version"), "4");
  EXPECT_EQ(query_text(session.db(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(query_text(session.db(), "PRAGMA synchronous"), "1");  // NORMAL
  EXPECT_EQ(query_text(session.db(), "PRAGMA foreign_keys"), "1");
  EXPECT_EQ(columns_of(session.db(), "clipboard_items"), kFinalColumns);
  EXPECT_EQ(schema_objects(session.db()), kFinalObjects);
  EXPECT_EQ(query_text(session.db(), "SELECT sql FROM sqlite_master WHERE name = 'idx_clipboard_deleted_at'"),
            "CREATE INDEX idx_clipboard_deleted_at ON clipboard_items (deleted_at) WHERE deleted_at IS NOT NULL");
}

// A row in each older schema, written with the columns that schema has.
struct OldVersion {
  int version;
  std::string insert;
};

void PrintTo(const OldVersion& old, std::ostream* out) { *out << "v" << old.version; }

class OldSchemaTest : public SchemaTest, public ::testing::WithParamInterface<OldVersion> {};

TEST_P(OldSchemaTest, MigratesToTheFinalTableAndKeepsItsRows) {
  const OldVersion& old = GetParam();
  make_fixture(old.version, {old.insert});
  log::Capture logs;
  open();
  EXPECT_TRUE(logs.has(log::Level::Info, fmt::format("schema migrated v{} → v4 (current = v4)", old.version)));

  auto session = store().lock();
  EXPECT_EQ(query_text(session.db(), "PRAGMA user_version"), "4");
  EXPECT_EQ(columns_of(session.db(), "clipboard_items"), kFinalColumns);
  EXPECT_EQ(schema_objects(session.db()), kFinalObjects);
  EXPECT_EQ(query_text(session.db(),
                       "SELECT id || '|' || content_type || '|' || CAST(data AS TEXT) || '|' || text_preview || '|' || "
                       "content_hash || '|' || created_at || '|' || is_pinned || '|' || byte_size || '|' || "
                       "link_failed || '|' || (deleted_at IS NULL) FROM clipboard_items"),
            "a|plainText|hello|hello|h|2025-01-01T00:00:00+00:00|1|5|0|1");
}

const std::string kV1Row =
    "INSERT INTO clipboard_items (id, content_type, data, text_preview, content_hash, created_at, user_title, "
    "is_pinned, byte_size) VALUES ('a', 'plainText', CAST('hello' AS BLOB), 'hello', 'h', "
    "'2025-01-01T00:00:00+00:00', 'title', 1, 5)";

INSTANTIATE_TEST_SUITE_P(Versions, OldSchemaTest,
                         ::testing::Values(OldVersion{1, kV1Row}, OldVersion{2, kV1Row}, OldVersion{3, kV1Row}),
                         [](const auto& info) { return fmt::format("v{}", info.param.version); });

TEST_F(SchemaTest, Version1PinboardTablesAndUserTitleAreGone) {
  make_fixture(1, {kV1Row, "INSERT INTO pinboards (id, name, created_at) VALUES ('p', 'board', 'x')",
                   "INSERT INTO pinboard_entries (pinboard_id, item_id, created_at) VALUES ('p', 'a', 'x')",
                   "INSERT INTO excluded_apps (bundle_id, created_at) VALUES ('app', 'x')"});
  open();
  auto session = store().lock();
  EXPECT_EQ(schema_objects(session.db()), kFinalObjects);
  EXPECT_EQ(query_text(session.db(), "SELECT COUNT(*) FROM clipboard_items"), "1");
}

TEST_F(SchemaTest, CurrentAndNewerVersionsAreLeftUnaltered) {
  for (int version : {4, 7}) {
    SCOPED_TRACE(version);
    std::filesystem::remove_all(db_path().parent_path());
    make_fixture(4, {"INSERT INTO clipboard_items (id, content_type, data, content_hash, created_at) "
                     "VALUES ('a', 'plainText', x'00', 'h', 't')",
                     fmt::format("PRAGMA user_version = {}", version)});
    std::string schema_before;
    {
      auto db = reopen_raw();
      schema_before = query_text(db, "SELECT group_concat(sql, ';') FROM sqlite_master").value_or("");
    }
    log::Capture logs;
    store_ = nullptr;
    open();
    EXPECT_TRUE(logs.has(log::Level::Info, fmt::format("schema at v{} (no migration)", version)));
    auto session = store().lock();
    EXPECT_EQ(query_text(session.db(), "PRAGMA user_version"), std::to_string(version));
    EXPECT_EQ(query_text(session.db(), "SELECT group_concat(sql, ';') FROM sqlite_master"), schema_before);
    EXPECT_EQ(query_text(session.db(), "SELECT COUNT(*) FROM clipboard_items"), "1");
  }
}

TEST_F(SchemaTest, AFailingStepLeavesThePreviousVersionAndFailsTheOpen) {
  // A hand-made deleted_at column makes step 3's ALTER TABLE fail.
  make_fixture(2, {"ALTER TABLE clipboard_items ADD COLUMN deleted_at TEXT"});
  auto opened = open_store(db_path(), thumbnails_dir());
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, "duplicate column name: deleted_at");

  auto db = reopen_raw();
  EXPECT_EQ(query_text(db, "PRAGMA user_version"), "2");
  EXPECT_EQ(query_text(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_clipboard_deleted_at'"), "0");
}

int count_commits(void* counter) {
  ++*static_cast<int*>(counter);
  return 0;
}

TEST_F(SchemaTest, EachStepCommitsOnceWithItsVersionInside) {
  make_fixture(0);
  auto db = reopen_raw();
  int commits = 0;
  sqlite3_commit_hook(db.handle(), count_commits, &commits);
  ASSERT_TRUE(run_migration_step(db, migration_steps()[0]));
  // One commit carries both the schema and the version: no moment, and no failure, can leave
  // the step's tables behind a version that says they are not there.
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(query_text(db, "PRAGMA user_version"), "1");
  EXPECT_FALSE(db.in_transaction());
}

TEST_F(SchemaTest, AFailedCommitRollsBackTheStepAndItsVersion) {
  make_fixture(2);
  auto db = reopen_raw();
  sqlite3_commit_hook(db.handle(), test::veto_commit, nullptr);
  auto result = run_migration_step(db, migration_steps()[2]);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message, "constraint failed");
  sqlite3_commit_hook(db.handle(), nullptr, nullptr);
  EXPECT_FALSE(db.in_transaction());
  EXPECT_EQ(query_text(db, "PRAGMA user_version"), "2");
  EXPECT_EQ(query_text(db, "SELECT COUNT(*) FROM pragma_table_info('clipboard_items') WHERE name = 'deleted_at'"), "0");
}

TEST_F(SchemaTest, StepsRunOnlyUpToTheTarget) {
  make_fixture(0);
  auto db = reopen_raw();
  log::Capture logs;
  ASSERT_TRUE(migrate(db, 2));
  EXPECT_EQ(query_text(db, "PRAGMA user_version"), "2");
  EXPECT_TRUE(logs.has(log::Level::Info, "schema migrated v0 → v2 (current = v4)"));
  EXPECT_EQ(query_text(db, "SELECT COUNT(*) FROM pragma_table_info('clipboard_items') WHERE name = 'link_failed'"), "1");
}

TEST_F(SchemaTest, NegativeVersionRunsEveryStep) {
  make_fixture(0, {"PRAGMA user_version = -3"});
  log::Capture logs;
  open();
  EXPECT_TRUE(logs.has(log::Level::Info, "schema migrated v-3 → v4 (current = v4)"));
  auto session = store().lock();
  EXPECT_EQ(columns_of(session.db(), "clipboard_items"), kFinalColumns);
}

}  // namespace
}  // namespace quorbin::store
