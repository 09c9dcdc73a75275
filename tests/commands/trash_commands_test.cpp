#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "commands/command_fixture.hpp"
#include "store/store_test_support.hpp"
#include "store/wal_watch.hpp"
#include "util/log.hpp"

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

// How often each command empties the write-ahead log: once at the end of a command that deleted
// rows for good, however many, and never for one that did not.
struct CheckpointCase {
  const char* name;
  const char* command;
  // The ids of the 50 trashed items and the one history item fill the arguments.
  std::function<std::string(const std::vector<std::string>& trashed, const std::string& live)> args;
  int checkpoints;
};

class WatchedTrash : public Trash {
 protected:
  WatchedTrash() { test::WalWatch::installed(); }
};

class TrashCheckpoints : public WatchedTrash, public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(TrashCheckpoints, OneCheckpointEndsACommandThatPurged) {
  std::vector<std::string> trashed;
  for (int n = 0; n < 50; ++n) trashed.push_back(add_item("plainText", fmt::format("secret {}", n), day(1), day(2)));
  std::string live = add_item("plainText", "live", day(3));
  const int before = test::WalWatch::installed().log_truncations();
  auto answer = call(GetParam().command, GetParam().args(trashed, live));
  EXPECT_TRUE(answer.ok) << answer.value.dump();
  EXPECT_EQ(test::WalWatch::installed().log_truncations() - before, GetParam().checkpoints);
}

std::string ids_argument(std::vector<std::string> ids) { return nlohmann::json{{"ids", std::move(ids)}}.dump(); }

INSTANTIATE_TEST_SUITE_P(
    Commands, TrashCheckpoints,
    ::testing::Values(
        CheckpointCase{"PurgeItem", "purge_item",
                       [](const auto& trashed, const auto&) { return nlohmann::json{{"id", trashed[0]}}.dump(); }, 1},
        CheckpointCase{"PurgeMany", "purge_many_items", [](const auto& trashed, const auto&) { return ids_argument(trashed); }, 1},
        CheckpointCase{"PurgeManyWithBadAndLiveIds", "purge_many_items",
                       [](const auto& trashed, const auto& live) { return ids_argument({"bad", trashed[3], live, "x"}); }, 1},
        CheckpointCase{"PurgeManyOfNoValidId", "purge_many_items", [](const auto&, const auto&) { return ids_argument({"bad"}); }, 0},
        CheckpointCase{"EmptyTrash", "empty_trash", [](const auto&, const auto&) { return std::string("{}"); }, 1},
        CheckpointCase{"DeleteMany", "delete_many_items", [](const auto&, const auto& live) { return ids_argument({live}); }, 0},
        CheckpointCase{"RestoreMany", "restore_many_items", [](const auto& trashed, const auto&) { return ids_argument(trashed); }, 0}),
    [](const ::testing::TestParamInfo<CheckpointCase>& info) { return std::string(info.param.name); });

TEST_F(WatchedTrash, AFailedCheckpointIsLoggedAndThePurgeAnswersDone) {
  std::string a = add_item("plainText", "a", day(1), day(2));
  std::string b = add_item("plainText", "b", day(1), day(2));
  std::string c = add_item("plainText", "c", day(1), day(2));
  log::Capture logs;
  test::WalWatch::installed().refuse_log_truncations(true);
  auto purged = call("purge_many_items", ids_argument({a, b}));
  auto emptied = call("empty_trash");
  test::WalWatch::installed().refuse_log_truncations(false);
  EXPECT_TRUE(purged.ok) << purged.value.dump();
  ASSERT_TRUE(emptied.ok) << emptied.value.dump();
  EXPECT_EQ(emptied.value, 1);
  EXPECT_EQ(call("trash_count").value, 0);
  EXPECT_EQ(events_named("clipboard-updated"), 2u);
  auto records = logs.records();
  EXPECT_EQ(std::ranges::count_if(records, [](const log::Record& r) {
              return r.level == log::Level::Warn && r.message == "checkpoint after purge failed: disk I/O error";
            }),
            2);
}

}  // namespace
}  // namespace quorbin::commands
