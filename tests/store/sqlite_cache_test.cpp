#include <gtest/gtest.h>

#include <sqlite3.h>

#include "store/sqlite.hpp"

namespace quorbin::store {
namespace {

TEST(StatementCache, AReusedStatementStartsFreshAndTwoAtOnceStayApart) {
  auto db = Database::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->exec("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (1), (2), (3);"));
  constexpr std::string_view sql = "SELECT v FROM t WHERE v >= ?1 ORDER BY v";

  {
    auto first = db->prepare(sql);
    ASSERT_TRUE(first);
    first->bind_int(1, 2);
    ASSERT_TRUE(*first->step());
    EXPECT_EQ(first->column_int(0), 2);

    // The same text while the first is still mid-run gets a statement of its own.
    auto second = db->prepare(sql);
    ASSERT_TRUE(second);
    second->bind_int(1, 3);
    ASSERT_TRUE(*second->step());
    EXPECT_EQ(second->column_int(0), 3);
    ASSERT_TRUE(*first->step());
    EXPECT_EQ(first->column_int(0), 3);
  }

  // Back from the cache: reset, and its old binding cleared (NULL matches no row).
  auto again = db->prepare(sql);
  ASSERT_TRUE(again);
  auto row = again->step();
  ASSERT_TRUE(row);
  EXPECT_FALSE(*row);
  EXPECT_FALSE(db->prepare("SELECT nope FROM t"));
}

}  // namespace
}  // namespace quorbin::store
