#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/link_marks.hpp"
#include "store/store_test_support.hpp"

namespace quorbin::store {
namespace {

constexpr std::string_view kFetchedAt = "2026-01-02T00:00:00+00:00";

struct LinkRow {
  const char* name;
  std::string content_type;
  std::optional<std::string> fetched_at;
  bool failed;
  std::optional<std::string> deleted_at;
  // After the call under test.
  bool marked;
};

class LinkMarksTest : public test::StoreTest {
 protected:
  void seed(const std::vector<LinkRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const LinkRow& row = rows[i];
      test::seed(store(), {.id = test::test_id(int(i)), .data = fmt::format("https://example.com/{}", i),
                           .created_at = "2026-01-01T00:00:00+00:00", .content_type = row.content_type,
                           .deleted_at = row.deleted_at});
      test::exec(store(), fmt::format("UPDATE clipboard_items SET link_fetched_at = {}, link_failed = {} WHERE id = '{}'",
                                      test::sql_text(row.fetched_at), row.failed ? 1 : 0, test::test_id(int(i))));
    }
  }

  void expect(const std::vector<LinkRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string where = fmt::format(" FROM clipboard_items WHERE id = '{}'", test::test_id(int(i)));
      EXPECT_EQ(test::query_int(store(), "SELECT link_failed" + where), rows[i].marked ? 1 : 0) << rows[i].name;
      // The mark stands for "no preview", never for a fetch that happened.
      EXPECT_EQ(test::query_text(store(), "SELECT link_fetched_at" + where), rows[i].fetched_at) << rows[i].name;
    }
  }
};

TEST_F(LinkMarksTest, AtStartEveryLinkStillWaitingOnItsPreviewIsMarkedAndNothingElse) {
  const std::vector<LinkRow> rows = {
      {"never fetched", "url", std::nullopt, false, std::nullopt, true},
      {"never fetched, in the trash", "url", std::nullopt, false, "2026-01-03T00:00:00+00:00", true},
      {"fetched", "url", std::string(kFetchedAt), false, std::nullopt, false},
      {"fetch failed", "url", std::string(kFetchedAt), true, std::nullopt, true},
      {"marked before", "url", std::nullopt, true, std::nullopt, true},
      {"not a link", "plainText", std::nullopt, false, std::nullopt, false},
      {"a file link", "fileUrl", std::nullopt, false, std::nullopt, false},
  };
  seed(rows);
  auto marked = mark_unfinished_link_previews(store());
  ASSERT_TRUE(marked) << marked.error().message;
  EXPECT_EQ(*marked, 2);
  expect(rows);
  // Once marked, a second start finds nothing left to mark.
  EXPECT_EQ(mark_unfinished_link_previews(store()).value_or(-1), 0);
}

TEST_F(LinkMarksTest, ASkippedFetchMarksItsLinkUnlessAPreviewIsAlreadyStored) {
  const std::vector<LinkRow> rows = {
      {"never fetched", "url", std::nullopt, false, std::nullopt, true},
      {"fetched", "url", std::string(kFetchedAt), false, std::nullopt, false},
  };
  seed(rows);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(mark_link_preview_skipped(store(), *util::parse_uuid(test::test_id(i))));
  // An item deleted meanwhile: nothing to mark, and no error.
  EXPECT_TRUE(mark_link_preview_skipped(store(), *util::parse_uuid(test::test_id(99))));
  expect(rows);
}

TEST_F(LinkMarksTest, AFailingStatementIsTheError) {
  test::exec(store(), "DROP TABLE clipboard_items");
  EXPECT_EQ(mark_unfinished_link_previews(store()).error().message, "no such table: clipboard_items");
  EXPECT_EQ(mark_link_preview_skipped(store(), *util::parse_uuid(test::test_id(1))).error().message,
            "no such table: clipboard_items");
}

}  // namespace
}  // namespace quorbin::store
