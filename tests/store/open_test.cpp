#include <gtest/gtest.h>

#include "store/store_test_support.hpp"

namespace quorbin::store {
namespace {

using test::query_text;
using test::read_file;
using test::write_file;

class OpenStoreTest : public test::StoreTest {};

TEST_F(OpenStoreTest, AFileThatIsNotSqliteFailsWithSqlitesTextAndIsNotTouched) {
  const std::string content = "these are somebody's notes, not a database\n" + std::string(5000, 'x');
  write_file(db_path(), content);
  auto opened = open_store(db_path(), thumbnails_dir());
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, "file is not a database");
  EXPECT_EQ(read_file(db_path()), content);
}

TEST_F(OpenStoreTest, ADamagedDatabaseFailsWithSqlitesTextAndIsNotTouched) {
  {
    auto& s = open();
    test::seed(s, {.id = test::test_id(1), .data = "kept", .created_at = "2025-01-01T00:00:00+00:00"});
    store_ = nullptr;
  }
  // Keep the header, wreck the schema page that follows it.
  std::string content = read_file(db_path());
  ASSERT_GT(content.size(), 4096u);
  for (std::size_t i = 100; i < 4096; ++i) content[i] = char(0xA5);
  write_file(db_path(), content);

  auto opened = open_store(db_path(), thumbnails_dir());
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, "database disk image is malformed");
  EXPECT_EQ(read_file(db_path()), content);
}

TEST_F(OpenStoreTest, APathThatIsNotUnicodeIsRefused) {
  auto opened = open_store(dir_.path() / "bad\xff.db", thumbnails_dir());
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, "database path is not valid Unicode: " + (dir_.path() / "bad\xEF\xBF\xBD.db").string());
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "bad\xff.db"));
}

TEST_F(OpenStoreTest, APathWithANulCharacterIsRefused) {
  std::string path = (dir_.path() / "a").string() + std::string(1, '\0') + "b.db";
  auto opened = open_store(std::filesystem::path(path), thumbnails_dir());
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, "database path contains a NUL character");
}

TEST_F(OpenStoreTest, AFolderThatCannotBeCreatedSurfacesAsTheOpenError) {
  write_file(dir_.path() / "data", "a file where the data folder should be");
  auto opened = open_store(db_path(), thumbnails_dir());
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().message, "unable to open database file");
}

TEST_F(OpenStoreTest, TheLockIsReleasedWhenAnOperationEndsAbnormally) {
  auto& s = open();
  EXPECT_THROW(
      {
        auto session = s.lock();
        auto transaction = Transaction::begin(session.db());
        ASSERT_TRUE(transaction);
        test::exec(session.db(), "DELETE FROM clipboard_items");
        throw std::runtime_error("boom");
      },
      std::runtime_error);
  // A second session can be had, and the abandoned transaction was rolled back.
  auto session = s.lock();
  EXPECT_FALSE(session.db().in_transaction());
  EXPECT_EQ(query_text(session.db(), "PRAGMA user_version"), "4");
}

}  // namespace
}  // namespace quorbin::store
