#include <gtest/gtest.h>

#include "store/image_paths.hpp"
#include "store/items.hpp"
#include "store/store_test_support.hpp"
#include "util/sha256.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

using namespace std::chrono_literals;
using test::query_int;
using test::query_text;

class ItemsTest : public test::StoreTest {
 protected:
  util::Uuid id(int n) { return *util::parse_uuid(test::test_id(n)); }

  std::string column(int n, std::string_view name) {
    return query_text(store(), fmt::format("SELECT {} FROM clipboard_items WHERE id = '{}'", name, test::test_id(n)))
        .value_or("NULL");
  }

  std::string now_text() { return util::store_time_text(clock_.now_utc()); }

  void seed(int n, std::optional<std::string> deleted_at = std::nullopt) {
    test::seed(store(), {.id = test::test_id(n), .data = fmt::format("item {}", n),
                         .created_at = "2025-06-01T00:00:00+00:00", .deleted_at = deleted_at});
  }
};

TEST_F(ItemsTest, LoadItemReadsEveryColumnAndFindsTrashedItems) {
  seed(1, "2025-06-02T00:00:00+00:00");
  test::exec(store(),
             "UPDATE clipboard_items SET source_app = 'app.exe', is_pinned = 7, thumbnail_path = 't\\p.webp', "
             "link_title = 'T', link_description = 'D', link_image_path = 'links\\x.webp', link_site_name = 'S', "
             "link_fetched_at = '2025-06-03T04:05:06.5+02:00', link_failed = 1");
  auto loaded = load_item(store(), id(1));
  ASSERT_TRUE(loaded && *loaded) << (loaded ? "no row" : loaded.error().message);
  const models::ClipboardItem& item = **loaded;
  EXPECT_EQ(item.id, id(1));
  EXPECT_EQ(item.content_type, models::ContentType::PlainText);
  EXPECT_EQ(item.data, test::bytes("item 1"));
  EXPECT_EQ(item.text_preview, "item 1");
  EXPECT_EQ(item.source_app, "app.exe");
  EXPECT_EQ(item.content_hash, util::sha256_hex(test::bytes("item 1")));
  EXPECT_EQ(util::store_time_text(item.created_at), "2025-06-01T00:00:00+00:00");
  EXPECT_TRUE(item.is_pinned);
  EXPECT_EQ(item.byte_size, 6);
  EXPECT_EQ(item.thumbnail_path, "t\\p.webp");
  EXPECT_EQ(item.link_title, "T");
  EXPECT_EQ(item.link_description, "D");
  EXPECT_EQ(item.link_image_path, "links\\x.webp");
  EXPECT_EQ(item.link_site_name, "S");
  ASSERT_TRUE(item.link_fetched_at);
  EXPECT_EQ(util::store_time_text(*item.link_fetched_at), "2025-06-03T02:05:06.500+00:00");
  EXPECT_TRUE(item.link_failed);
}

TEST_F(ItemsTest, LoadItemOfAnUnknownIdIsNone) {
  seed(1);
  auto loaded = load_item(store(), id(2));
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(*loaded);
}

TEST_F(ItemsTest, LoadItemFailsOnAValueOfTheWrongStorageClass) {
  seed(1);
  test::exec(store(), "UPDATE clipboard_items SET is_pinned = 'yes'");
  auto loaded = load_item(store(), id(1));
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().message, "column 7 (is_pinned): expected INTEGER, found TEXT");
}

TEST_F(ItemsTest, SoftDeleteTwiceKeepsTheFirstDeletionTime) {
  seed(1);
  ASSERT_TRUE(soft_delete_item(store(), id(1)));
  std::string first = now_text();
  clock_.advance(1h);
  ASSERT_TRUE(soft_delete_item(store(), id(1)));
  EXPECT_EQ(column(1, "deleted_at"), first);
}

TEST_F(ItemsTest, RestoreClearsTheDeletionTimeAndKeepsCreatedAt) {
  seed(1, "2025-06-02T00:00:00+00:00");
  ASSERT_TRUE(restore_item_row(store(), id(1)));
  EXPECT_EQ(column(1, "deleted_at"), "NULL");
  EXPECT_EQ(column(1, "created_at"), "2025-06-01T00:00:00+00:00");
}

TEST_F(ItemsTest, PinningATrashedItemLeavesItInTheTrash) {
  seed(1, "2025-06-02T00:00:00+00:00");
  ASSERT_TRUE(set_item_pinned(store(), id(1), true));
  EXPECT_EQ(column(1, "is_pinned"), "1");
  EXPECT_EQ(column(1, "deleted_at"), "2025-06-02T00:00:00+00:00");
  ASSERT_TRUE(set_item_pinned(store(), id(1), false));
  EXPECT_EQ(column(1, "is_pinned"), "0");
}

TEST_F(ItemsTest, UpdatesOfAnUnknownIdSucceedWithoutEffect) {
  seed(1);
  EXPECT_TRUE(soft_delete_item(store(), id(9)));
  EXPECT_TRUE(restore_item_row(store(), id(9)));
  EXPECT_TRUE(set_item_pinned(store(), id(9), true));
  EXPECT_TRUE(purge_trashed_item(store(), id(9)));
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items WHERE is_pinned = 0 AND deleted_at IS NULL"), 1);
}

TEST_F(ItemsTest, PurgeLeavesAHistoryItemAndItsFilesAlone) {
  seed(1);
  test::exec(store(), "UPDATE clipboard_items SET thumbnail_path = 'aa\\bb\\1.webp'");
  auto file = thumbnails_dir() / "aa" / "bb" / "1.webp";
  test::write_file(file, "webp");
  ASSERT_TRUE(purge_trashed_item(store(), id(1)));
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 1);
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ItemsTest, PurgeOfATrashedItemWhoseThumbnailIsGoneRemovesTheRowAndItsLinkImage) {
  seed(1, "2025-06-02T00:00:00+00:00");
  test::exec(store(), "UPDATE clipboard_items SET thumbnail_path = 'aa\\bb\\gone.webp', "
                      "link_image_path = 'links\\1.webp'");
  auto link_image = thumbnails_dir() / "links" / "1.webp";
  test::write_file(link_image, "webp");
  ASSERT_TRUE(purge_trashed_item(store(), id(1)));
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 0);
  EXPECT_FALSE(std::filesystem::exists(link_image));
}

TEST_F(ItemsTest, PurgeNeverRemovesAFileOutsideTheThumbnailsFolder) {
  auto outside = dir_.path() / "data" / "quorbin-notes.txt";
  test::write_file(outside, "keep me");
  seed(1, "2025-06-02T00:00:00+00:00");
  test::exec(store(), "UPDATE clipboard_items SET thumbnail_path = '..\\quorbin-notes.txt', "
                      "link_image_path = '" + outside.string() + "'");
  ASSERT_TRUE(purge_trashed_item(store(), id(1)));
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 0);
  EXPECT_EQ(test::read_file(outside), "keep me");
}

ImportedItem imported(std::string id, std::string data) {
  return {.id = std::move(id), .content_type = "html", .data = test::bytes(data), .text_preview = "preview",
          .source_app = std::nullopt, .created_at = "2024-01-01T00:00:00+00:00", .is_pinned = true,
          .deleted_at = "2024-02-01T00:00:00+00:00"};
}

TEST_F(ItemsTest, ImportSkipsContentThatIsAlreadyStoredInAnyState) {
  seed(1, "2025-06-02T00:00:00+00:00");
  auto result = insert_imported_item(store(), imported(test::test_id(2), "item 1"));
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result);
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 1);
}

TEST_F(ItemsTest, ImportStoresTheTextsAsGivenWithoutCapsOrThumbnail) {
  for (int i = 0; i < 500; ++i) seed(100 + i);
  auto result = insert_imported_item(store(), imported(test::test_id(2), "<b>new</b>"));
  ASSERT_TRUE(result);
  EXPECT_TRUE(*result);
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 501);
  EXPECT_EQ(column(2, "content_type || '|' || CAST(data AS TEXT) || '|' || text_preview || '|' || "
                      "ifnull(source_app, 'NULL') || '|' || created_at || '|' || is_pinned || '|' || byte_size || "
                      "'|' || ifnull(thumbnail_path, 'NULL') || '|' || link_failed || '|' || deleted_at"),
            "html|<b>new</b>|preview|NULL|2024-01-01T00:00:00+00:00|1|10|NULL|0|2024-02-01T00:00:00+00:00");
  EXPECT_EQ(column(2, "content_hash"), util::sha256_hex(test::bytes("<b>new</b>")));
}

TEST_F(ItemsTest, ImportOfATakenIdIsTheConstraintError) {
  seed(1);
  auto result = insert_imported_item(store(), imported(test::test_id(1), "different content"));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message, "UNIQUE constraint failed: clipboard_items.id");
}

}  // namespace
}  // namespace quorbin::store
