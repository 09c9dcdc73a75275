#include <gtest/gtest.h>

#include "models.hpp"
#include "store/store_test_support.hpp"
#include "util/log.hpp"
#include "util/time.hpp"

namespace quorbin::models {
namespace {

using namespace std::chrono_literals;

class RowToItemTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::seed(store(), {.id = test::test_id(1), .data = "x", .created_at = "2025-06-01T00:00:00.5+00:00"});
  }

  void update(const std::string& assignments) {
    test::exec(store(), "UPDATE clipboard_items SET " + assignments);
  }

  Result<ItemSummary> read() {
    auto session = store().lock();
    auto statement = session.db().prepare(fmt::format("SELECT {} FROM clipboard_items", SUMMARY_COLUMNS));
    EXPECT_TRUE(statement);
    auto row = statement->step();
    EXPECT_TRUE(row && *row);
    return row_to_item(*statement);
  }
};

TEST_F(RowToItemTest, ReadsTheFourteenSummaryColumns) {
  update("source_app = 'a.exe', is_pinned = -1, thumbnail_path = 'p', link_title = 'T', link_fetched_at = "
         "'2025-06-01T01:00:00Z', link_failed = 2");
  auto item = read();
  ASSERT_TRUE(item) << item.error().message;
  EXPECT_EQ(util::to_hyphenated(item->id), test::test_id(1));
  EXPECT_EQ(item->content_type, ContentType::PlainText);
  EXPECT_EQ(item->text_preview, "x");
  EXPECT_EQ(item->source_app, "a.exe");
  EXPECT_EQ(util::json_time_text(item->created_at), "2025-06-01T00:00:00.500Z");
  EXPECT_TRUE(item->is_pinned);
  EXPECT_EQ(item->byte_size, 1);
  EXPECT_EQ(item->thumbnail_path, "p");
  EXPECT_EQ(item->link_preview,
            (LinkPreview{"T", std::nullopt, std::nullopt, std::nullopt, util::parse_timestamp("2025-06-01T01:00:00Z"),
                         true}));
}

TEST_F(RowToItemTest, AWrongCaseTagReadsAsUnknownWithTheWarning) {
  update("content_type = 'PlainText'");
  log::Capture logs;
  auto item = read();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->content_type, ContentType::Unknown);
  EXPECT_NE(to_json(*item).find(R"("contentType":"unknown")"), std::string::npos);
  EXPECT_TRUE(logs.has(log::Level::Warn, "ContentType::from_str: unrecognised tag \"PlainText\" — mapping to "
                                         "Unknown. DB schema may be ahead of this build."));
}

TEST_F(RowToItemTest, ACreatedAtThatIsNotATimeReadsAsNow) {
  update("created_at = 'yesterday'");
  clock_.advance(90min + 5ms);
  auto item = read();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->created_at, clock_.now_utc());
  EXPECT_NE(to_json(*item).find(R"("createdAt":"2026-01-01T01:30:00.005Z")"), std::string::npos);
}

TEST_F(RowToItemTest, AnIdThatIsNotAUuidReadsAsTheNilId) {
  update("id = 'not-a-uuid'");
  auto item = read();
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->id.is_nil());
  EXPECT_NE(to_json(*item).find(R"("id":"00000000-0000-0000-0000-000000000000")"), std::string::npos);
}

TEST_F(RowToItemTest, AnUnparsableFetchTimeIsNull) {
  update("link_fetched_at = 'soon'");
  auto item = read();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->link_preview, LinkPreview{});
  EXPECT_NE(to_json(*item).find(R"("fetchedAt":null,"failed":false})"), std::string::npos);
}

TEST_F(RowToItemTest, AValueOfTheWrongStorageClassFailsTheRead) {
  struct Case {
    const char* assignment;
    const char* message;
  } cases[] = {
      {"id = NULL", "column 0 (id): expected TEXT, found NULL"},
      {"content_type = x'00'", "column 1 (content_type): expected TEXT, found BLOB"},
      {"text_preview = 5", "column 2 (text_preview): expected TEXT, found INTEGER"},
      {"created_at = 1.5", "column 4 (created_at): expected TEXT, found REAL"},
      {"is_pinned = 'yes'", "column 5 (is_pinned): expected INTEGER, found TEXT"},
      {"byte_size = NULL", "column 6 (byte_size): expected INTEGER, found NULL"},
      {"link_failed = NULL", "column 13 (link_failed): expected INTEGER, found NULL"},
  };
  // A table without types or NOT NULL constraints keeps every value in the class it was given.
  test::exec(store(), "DROP TABLE clipboard_items");
  test::exec(store(),
             "CREATE TABLE clipboard_items (id, content_type, data, text_preview, source_app, content_hash, "
             "created_at, is_pinned DEFAULT 0, byte_size DEFAULT 0, thumbnail_path, link_title, link_description, "
             "link_image_path, link_site_name, link_fetched_at, link_failed DEFAULT 0, deleted_at)");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    test::exec(store(), "DELETE FROM clipboard_items");
    test::seed(store(), {.id = test::test_id(1), .data = "x", .created_at = "2025-06-01T00:00:00Z"});
    update(c.assignment);
    auto item = read();
    ASSERT_FALSE(item);
    EXPECT_EQ(item.error().message, c.message);
  }
}

}  // namespace
}  // namespace quorbin::models
