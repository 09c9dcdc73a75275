#include <gtest/gtest.h>

#include <sqlite3.h>

#include "store/image_paths.hpp"
#include "store/insert.hpp"
#include "store/items.hpp"
#include "store/store_test_support.hpp"
#include "util/sha256.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

using namespace std::chrono_literals;
using models::ContentType;
using test::query_int;
using test::query_text;

clipboard::ClassifiedEntry text_entry(std::string_view text) {
  return {ContentType::PlainText, test::bytes(text), std::string(text), std::nullopt};
}

class InsertTest : public test::StoreTest {
 protected:
  util::Uuid insert_new(const clipboard::ClassifiedEntry& entry, std::optional<std::string> source = std::nullopt) {
    auto outcome = insert_classified(store(), entry, source);
    if (!outcome) ADD_FAILURE() << outcome.error().message;
    if (!outcome || !std::holds_alternative<Inserted>(*outcome)) {
      ADD_FAILURE() << "expected a new row";
      return {};
    }
    return std::get<Inserted>(*outcome).id;
  }

  std::string column(const util::Uuid& id, std::string_view name) {
    return query_text(store(), fmt::format("SELECT {} FROM clipboard_items WHERE id = '{}'", name,
                                           util::to_hyphenated(id)))
        .value_or("NULL");
  }

  std::string at(std::chrono::nanoseconds from_now) { return util::store_time_text(clock_.now_utc() + from_now); }

  // An image file named in a row, created on disk.
  std::filesystem::path make_image(const std::string& stored) {
    auto path = stored_image_path(thumbnails_dir(), stored);
    EXPECT_TRUE(path);
    test::write_file(*path, "webp");
    return *path;
  }
};

TEST_F(InsertTest, StoresANewItemWithAllItsColumns) {
  clipboard::ClassifiedEntry entry{ContentType::Url, test::bytes("https://example.com"), "example.com", std::nullopt};
  util::Uuid id = insert_new(entry, "browser.exe");
  EXPECT_EQ(util::to_hyphenated(id).substr(14, 1), "4");
  EXPECT_EQ(column(id, "content_type"), "url");
  EXPECT_EQ(column(id, "CAST(data AS TEXT)"), "https://example.com");
  EXPECT_EQ(column(id, "typeof(data)"), "blob");
  EXPECT_EQ(column(id, "text_preview"), "example.com");
  EXPECT_EQ(column(id, "source_app"), "browser.exe");
  EXPECT_EQ(column(id, "content_hash"), util::sha256_hex(entry.data));
  EXPECT_EQ(column(id, "created_at"), util::store_time_text(clock_.now_utc()));
  EXPECT_EQ(column(id, "is_pinned"), "0");
  EXPECT_EQ(column(id, "byte_size"), "19");
  EXPECT_EQ(column(id, "thumbnail_path"), "NULL");
  EXPECT_EQ(column(id, "link_failed"), "0");
  EXPECT_EQ(column(id, "deleted_at"), "NULL");
  // No thumbnail, no file.
  EXPECT_TRUE(std::filesystem::is_empty(thumbnails_dir()));
}

TEST_F(InsertTest, SameContentThreeSecondsLaterOnlyRefreshesTheTime) {
  util::Uuid id = insert_new(text_entry("hello"));
  clock_.advance(3s);
  auto outcome = insert_classified(store(), text_entry("hello"), "other.exe");
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(std::holds_alternative<Deduplicated>(*outcome));
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 1);
  EXPECT_EQ(column(id, "created_at"), util::store_time_text(clock_.now_utc()));
  EXPECT_EQ(column(id, "source_app"), "NULL");
}

TEST_F(InsertTest, TheTenSecondWindowIncludesItsBound) {
  struct Case {
    std::chrono::nanoseconds later;
    bool deduplicated;
  } cases[] = {{0s, true}, {10s, true}, {10s + 100ns, false}, {11s, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.later.count());
    test::exec(store(), "DELETE FROM clipboard_items");
    insert_new(text_entry("twin"));
    clock_.advance(c.later);
    auto outcome = insert_classified(store(), text_entry("twin"), std::nullopt);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(std::holds_alternative<Deduplicated>(*outcome), c.deduplicated);
    EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), c.deduplicated ? 1 : 2);
  }
}

TEST_F(InsertTest, ATrashedTwinIsRefreshedAndStaysInTheTrash) {
  util::Uuid id = insert_new(text_entry("secret"));
  clock_.advance(2s);
  ASSERT_TRUE(soft_delete_item(store(), id));
  std::string deleted_at = column(id, "deleted_at");
  clock_.advance(2s);
  auto outcome = insert_classified(store(), text_entry("secret"), std::nullopt);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(std::holds_alternative<Deduplicated>(*outcome));
  EXPECT_EQ(column(id, "created_at"), util::store_time_text(clock_.now_utc()));
  EXPECT_EQ(column(id, "deleted_at"), deleted_at);
  EXPECT_EQ(query_int(store(), "SELECT COUNT(*) FROM clipboard_items WHERE deleted_at IS NULL"), 0);
}

TEST_F(InsertTest, APinnedTwinIsRefreshedAndStaysPinned) {
  util::Uuid id = insert_new(text_entry("pinned"));
  ASSERT_TRUE(set_item_pinned(store(), id, true));
  clock_.advance(5s);
  auto outcome = insert_classified(store(), text_entry("pinned"), std::nullopt);
  ASSERT_TRUE(outcome && std::holds_alternative<Deduplicated>(*outcome));
  EXPECT_EQ(column(id, "is_pinned"), "1");
  EXPECT_EQ(column(id, "created_at"), util::store_time_text(clock_.now_utc()));
}

TEST_F(InsertTest, ARefreshDoesNotWriteTheNewThumbnail) {
  clipboard::ClassifiedEntry image{ContentType::Image, test::bytes("png"), "Image · 1×1", test::bytes("first")};
  util::Uuid id = insert_new(image);
  image.thumbnail = test::bytes("second");
  ASSERT_TRUE(insert_classified(store(), image, std::nullopt));
  EXPECT_EQ(test::read_file(*stored_image_path(thumbnails_dir(), column(id, "thumbnail_path"))), "first");
}

TEST_F(InsertTest, AThumbnailIsWrittenUnderTwoFoldersNamedByTheId) {
  clipboard::ClassifiedEntry image{ContentType::Image, test::bytes("png"), "Image · 1×1", test::bytes("RIFFwebp")};
  util::Uuid id = insert_new(image);
  std::string hex = util::to_simple(id);
  std::string stored = column(id, "thumbnail_path");
  EXPECT_EQ(stored, hex.substr(0, 2) + "\\" + hex.substr(2, 2) + "\\" + hex + ".webp");
  EXPECT_EQ(test::read_file(thumbnails_dir() / hex.substr(0, 2) / hex.substr(2, 2) / (hex + ".webp")), "RIFFwebp");
}

TEST_F(InsertTest, AThumbnailThatCannotBeWrittenStillStoresTheRowWithItsPath) {
  // The thumbnails "folder" is a file, so nothing can be created below it.
  test::write_file(thumbnails_dir(), "not a folder");
  clipboard::ClassifiedEntry image{ContentType::Image, test::bytes("png"), "Image · 1×1", test::bytes("RIFF")};
  util::Uuid id = insert_new(image);
  EXPECT_EQ(column(id, "thumbnail_path"), thumbnail_rel_path(id));
  EXPECT_EQ(test::read_file(thumbnails_dir()), "not a folder");
}

TEST_F(InsertTest, The501stUnpinnedItemDeletesTheOldestWithItsFiles) {
  auto& s = store();
  // 500 unpinned history rows, oldest first; the oldest has a thumbnail and a link image.
  for (int i = 0; i < 500; ++i) {
    test::SeedRow row{.id = test::test_id(i), .data = fmt::format("old {}", i), .created_at = at(-1h + i * 1s)};
    if (i == 0) {
      row.thumbnail_path = "00\\00\\oldest.webp";
      row.link_image_path = "links\\oldest.webp";
    }
    if (i == 1) row.thumbnail_path = "00\\00\\second.webp";
    test::seed(s, row);
  }
  // Pinned and trashed rows, older and newer than the history, are neither counted nor deleted.
  for (int i = 0; i < 20; ++i) {
    auto created = at(i % 2 ? -2h : -30min);
    test::seed(s, {.id = test::test_id(1000 + i), .data = fmt::format("pinned {}", i), .created_at = created,
                   .pinned = true});
    test::seed(s, {.id = test::test_id(2000 + i), .data = fmt::format("trashed {}", i), .created_at = created,
                   .deleted_at = at(-20min)});
  }
  auto oldest_thumbnail = make_image("00\\00\\oldest.webp");
  auto oldest_link_image = make_image("links\\oldest.webp");
  auto second_thumbnail = make_image("00\\00\\second.webp");

  insert_new(text_entry("new"));

  EXPECT_EQ(query_int(s, "SELECT COUNT(*) FROM clipboard_items WHERE is_pinned = 0 AND deleted_at IS NULL"), 500);
  EXPECT_EQ(query_int(s, fmt::format("SELECT COUNT(*) FROM clipboard_items WHERE id = '{}'", test::test_id(0))), 0);
  EXPECT_EQ(query_int(s, "SELECT COUNT(*) FROM clipboard_items WHERE is_pinned = 1"), 20);
  EXPECT_EQ(query_int(s, "SELECT COUNT(*) FROM clipboard_items WHERE deleted_at IS NOT NULL"), 20);
  EXPECT_FALSE(std::filesystem::exists(oldest_thumbnail));
  EXPECT_FALSE(std::filesystem::exists(oldest_link_image));
  EXPECT_TRUE(std::filesystem::exists(second_thumbnail));
}

TEST_F(InsertTest, TheTrashIsCutBackToItsThousandMostRecentlyTrashed) {
  auto& s = store();
  // 1002 trashed rows, pinned or not; the two trashed first go, with their files.
  for (int i = 0; i < 1002; ++i) {
    test::SeedRow row{.id = test::test_id(i), .data = fmt::format("trashed {}", i), .created_at = at(-3h),
                      .pinned = i % 2 == 0, .deleted_at = at(-2h + i * 1s)};
    if (i < 3) row.thumbnail_path = fmt::format("aa\\bb\\{}.webp", i);
    test::seed(s, row);
  }
  std::filesystem::path files[3];
  for (int i = 0; i < 3; ++i) files[i] = make_image(fmt::format("aa\\bb\\{}.webp", i));

  insert_new(text_entry("new"));
  EXPECT_EQ(query_int(s, "SELECT COUNT(*) FROM clipboard_items WHERE deleted_at IS NOT NULL"), 1000);
  EXPECT_EQ(query_int(s, fmt::format("SELECT COUNT(*) FROM clipboard_items WHERE id IN ('{}', '{}')",
                                     test::test_id(0), test::test_id(1))),
            0);
  EXPECT_FALSE(std::filesystem::exists(files[0]));
  EXPECT_FALSE(std::filesystem::exists(files[1]));
  EXPECT_TRUE(std::filesystem::exists(files[2]));

  // At exactly 1000 the next insert deletes nothing from the trash.
  insert_new(text_entry("newer"));
  EXPECT_EQ(query_int(s, "SELECT COUNT(*) FROM clipboard_items WHERE deleted_at IS NOT NULL"), 1000);
  EXPECT_TRUE(std::filesystem::exists(files[2]));
}

TEST_F(InsertTest, AFailedCommitKeepsTheCappedRowsAndTheirFiles) {
  auto& s = store();
  for (int i = 0; i < 500; ++i)
    test::seed(s, {.id = test::test_id(i), .data = fmt::format("old {}", i), .created_at = at(-1h + i * 1s),
                   .thumbnail_path = fmt::format("00\\00\\{}.webp", i)});
  auto oldest = make_image("00\\00\\0.webp");
  {
    auto session = s.lock();
    sqlite3_commit_hook(session.db().handle(), test::veto_commit, nullptr);
  }
  auto outcome = insert_classified(s, text_entry("new"), std::nullopt);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().message, "constraint failed");
  {
    auto session = s.lock();
    sqlite3_commit_hook(session.db().handle(), nullptr, nullptr);
    EXPECT_FALSE(session.db().in_transaction());
  }
  EXPECT_EQ(query_int(s, "SELECT COUNT(*) FROM clipboard_items"), 500);
  EXPECT_TRUE(std::filesystem::exists(oldest));
  // The store goes on working after the failure.
  insert_new(text_entry("new"));
  EXPECT_FALSE(std::filesystem::exists(oldest));
}

TEST_F(InsertTest, ADatabaseFailureIsReturnedAndRolledBack) {
  auto& s = store();
  test::exec(s, "CREATE TRIGGER refuse BEFORE INSERT ON clipboard_items BEGIN SELECT RAISE(ABORT, 'refused'); END");
  auto outcome = insert_classified(s, text_entry("x"), std::nullopt);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().message, "refused");
  auto session = s.lock();
  EXPECT_FALSE(session.db().in_transaction());
}

}  // namespace
}  // namespace quorbin::store
