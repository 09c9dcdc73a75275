#include <fmt/format.h>

#include <fstream>

#include "commands/command_fixture.hpp"
#include "store/store_test_support.hpp"

namespace quorbin::commands {
namespace {

class Trash : public testing::CommandFixture {
 protected:
  std::string day(int n) { return fmt::format("2024-05-{:02}T10:00:00+00:00", n); }
  std::filesystem::path image(const std::string& name) {
    auto path = data_dir_ / "thumbnails" / name;
    std::ofstream(path, std::ios::binary) << "img";
    return path;
  }
  void set_images(const std::string& id, const std::string& thumb, const std::string& link) {
    auto session = state_.store->lock();
    auto st = session.db().prepare("UPDATE clipboard_items SET thumbnail_path = ?1, link_image_path = ?2 WHERE id = ?3");
    ASSERT_TRUE(st);
    st->bind_text(1, thumb);
    st->bind_text(2, link);
    st->bind_text(3, id);
    ASSERT_TRUE(st->run());
  }
};

TEST_F(Trash, ListTrashOrdersByDeletionTimeAndHoldsNoHistoryItem) {
  std::string first = add_item("plainText", "a", day(1), day(10));
  std::string second = add_item("plainText", "b", day(2), day(5));
  add_item("plainText", "live", day(3));
  auto list = call("list_trash").value;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["id"], first);
  EXPECT_EQ(list[1]["id"], second);
  EXPECT_EQ(call("list_trash", R"({"limit": 0})").value.size(), 1u);
}

TEST_F(Trash, RestoreBringsAnItemBackToItsPlaceAndAnnounces) {
  std::string older = add_item("plainText", "older", day(1), day(9));
  add_item("plainText", "newer", day(2));
  EXPECT_TRUE(call("restore_item", nlohmann::json{{"id", older}}.dump()).ok);
  auto list = call("list_items").value;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]["id"], older);
  EXPECT_TRUE(call("restore_item", nlohmann::json{{"id", older}}.dump()).ok);
  EXPECT_EQ(events_named("clipboard-updated"), 2u);
  EXPECT_FALSE(call("restore_item", R"({"id": "not-a-uuid"})").ok);
}

TEST_F(Trash, PurgeDeletesOnlyTrashedItems) {
  std::string live = add_item("plainText", "live", day(1));
  std::string gone = add_item("plainText", "gone", day(2), day(3));
  EXPECT_TRUE(call("purge_item", nlohmann::json{{"id", live}}.dump()).ok);
  EXPECT_TRUE(call("purge_many_items", nlohmann::json{{"ids", {gone, "bad"}}}.dump()).ok);
  EXPECT_EQ(call("item_count").value, 1);
  EXPECT_EQ(call("list_items").value[0]["id"], live);
  EXPECT_EQ(events_named("clipboard-updated"), 2u);
}

TEST_F(Trash, RestoreManyHandlesTheGoodIds) {
  std::string a = add_item("plainText", "a", day(1), day(3));
  std::string b = add_item("plainText", "b", day(2), day(3));
  EXPECT_TRUE(call("restore_many_items", nlohmann::json{{"ids", {a, "x", b}}}.dump()).ok);
  EXPECT_EQ(call("trash_count").value, 0);
}

TEST_F(Trash, EmptyTrashRemovesTheTrashedItemsFilesAndAnswersTheRowCount) {
  std::string trashed = add_item("image", "t1", day(1), day(2));
  std::string missing_files = add_item("image", "t2", day(1), day(2));
  std::string live = add_item("image", "live", day(3));
  auto thumb = image("t1.webp");
  auto link = image("l1.webp");
  auto kept = image("live.webp");
  set_images(trashed, "t1.webp", "l1.webp");
  set_images(missing_files, "gone.webp", "gone2.webp");
  set_images(live, "live.webp", "live.webp");
  auto answer = call("empty_trash");
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  EXPECT_EQ(answer.value, 2);
  EXPECT_FALSE(std::filesystem::exists(thumb));
  EXPECT_FALSE(std::filesystem::exists(link));
  EXPECT_TRUE(std::filesystem::exists(kept));
  EXPECT_EQ(call("item_count").value, 1);
  EXPECT_EQ(call("empty_trash").value, 0);
  EXPECT_EQ(events_named("clipboard-updated"), 2u);
}

TEST_F(Trash, EmptyTrashLeavesTheTextsNeitherInTheDatabaseNorInItsLog) {
  add_item("plainText", "hunter2 is my password", day(1), day(2));
  add_item("plainText", "still here", day(3));
  ASSERT_TRUE(test::files_hold(data_dir_ / "quorbin.db", "hunter2 is my password"));
  ASSERT_TRUE(call("empty_trash").ok);
  EXPECT_FALSE(test::files_hold(data_dir_ / "quorbin.db", "hunter2 is my password"));
}

}  // namespace
}  // namespace quorbin::commands
