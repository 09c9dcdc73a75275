#include <fmt/format.h>

#include <fstream>

#include "commands/command_fixture.hpp"
#include "util/clock.hpp"
#include "util/log.hpp"
#include "util/time.hpp"

namespace quorbin::commands {
namespace {

class Items : public testing::CommandFixture {
 protected:
  std::string day(int n) { return fmt::format("2024-05-{:02}T10:00:00+00:00", n); }
  std::vector<std::string> ids_of(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s["id"]);
    return out;
  }
};

struct LimitCase {
  const char* limit;
  std::size_t expected;
};

TEST_F(Items, ListItemsClampsItsLimitAndListsNewestFirstWithoutTheTrash) {
  std::vector<std::string> ids;
  for (int i = 1; i <= 6; ++i) ids.push_back(add_item("plainText", fmt::format("t{}", i), day(i)));
  add_item("plainText", "trashed", day(20), day(21));
  for (auto c : {LimitCase{"null", 6}, {"0", 1}, {"-7", 1}, {"2", 2}, {"100000", 6}}) {
    auto answer = call("list_items", fmt::format(R"({{"limit": {}}})", c.limit));
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    EXPECT_EQ(answer.value.size(), c.expected) << c.limit;
  }
  auto all = call("list_items").value;
  EXPECT_EQ(ids_of(all), (std::vector<std::string>(ids.rbegin(), ids.rend())));
  EXPECT_EQ(all[0]["textPreview"], "t6");
}

TEST_F(Items, ADefaultListHoldsAtMost500AndAPinnedOldItemIsNotPutFirst) {
  std::string pinned = add_item("plainText", "old pinned", "2020-01-01T00:00:00+00:00", std::nullopt, true);
  for (int i = 0; i < 501; ++i) add_item("plainText", fmt::format("n{}", i), fmt::format("2024-01-01T00:00:{:02}.{:03}+00:00", i % 60, i));
  auto list = call("list_items").value;
  EXPECT_EQ(list.size(), 500u);
  auto ids = ids_of(list);
  EXPECT_EQ(std::ranges::find(ids, pinned), ids.end());
}

TEST_F(Items, IdsInAnyFormAddressTheSameItem) {
  std::string id = add_item("plainText", "hello there", day(1));
  std::string simple_upper;
  for (char c : id)
    if (c != '-') simple_upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (auto form : {id, simple_upper, "{" + id + "}", "urn:uuid:" + id}) {
    auto text = call("get_text", nlohmann::json{{"id", form}}.dump());
    ASSERT_TRUE(text.ok) << form;
    EXPECT_EQ(text.value, "hello there") << form;
    EXPECT_EQ(call("get_summary_by_id", nlohmann::json{{"id", form}}.dump()).value["id"], id) << form;
  }
  auto bad = call("get_summary_by_id", R"({"id": "abc"})");
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.value["message"].get<std::string>().rfind("invalid uuid: ", 0), 0u);
}

TEST_F(Items, ATrashedItemHasNoSummaryButItsTextStaysReadable) {
  std::string id = add_item("plainText", "in the trash", day(1), day(2));
  EXPECT_EQ(call("get_summary_by_id", nlohmann::json{{"id", id}}.dump()).value, nullptr);
  EXPECT_EQ(call("get_text", nlohmann::json{{"id", id}}.dump()).value, "in the trash");
  EXPECT_EQ(call("get_text", R"({"id": "00000000-0000-4000-8000-000000000000"})").value, nullptr);
}

TEST_F(Items, GetTextOfBytesThatAreNotUtf8IsNull) {
  std::string id = add_item("image", std::string("\x89PNG\xff\xfe", 6), day(1));
  auto answer = call("get_text", nlohmann::json{{"id", id}}.dump());
  ASSERT_TRUE(answer.ok);
  EXPECT_EQ(answer.value, nullptr);
}

TEST_F(Items, GetThumbnailAnswersBase64NullOrTheReadFailure) {
  std::string id = add_item("image", "pixels", day(1));
  auto ask = [&] { return call("get_thumbnail", nlohmann::json{{"id", id}}.dump()); };
  EXPECT_EQ(ask().value, nullptr);
  {
    auto session = state_.store->lock();
    auto st = session.db().prepare("UPDATE clipboard_items SET thumbnail_path = 'ab\\cd\\thumb.webp'");
    ASSERT_TRUE(st && st->run());
  }
  auto missing = ask();
  ASSERT_FALSE(missing.ok);
  EXPECT_EQ(missing.value["message"].get<std::string>().rfind("read thumbnail: ", 0), 0u);
  std::filesystem::create_directories(data_dir_ / "thumbnails" / "ab" / "cd");
  std::ofstream(data_dir_ / "thumbnails" / "ab" / "cd" / "thumb.webp", std::ios::binary) << "RIFF";
  EXPECT_EQ(ask().value, "UklGRg==");
}

TEST_F(Items, CountsTakeInTheTrash) {
  add_item("plainText", "a", day(1));
  add_item("plainText", "b", day(2), day(3));
  EXPECT_EQ(call("item_count").value, 2);
  EXPECT_EQ(call("trash_count").value, 1);
}

TEST_F(Items, DeleteItemMovesToTheTrashAndAnnouncesEveryTime) {
  std::string id = add_item("plainText", "doomed", day(1), std::nullopt, true);
  auto args = nlohmann::json{{"id", id}}.dump();
  EXPECT_TRUE(call("delete_item", args).ok);
  EXPECT_TRUE(call("delete_item", args).ok);
  EXPECT_TRUE(call("delete_item", R"({"id": "00000000-0000-4000-8000-000000000000"})").ok);
  EXPECT_EQ(events_named("clipboard-updated"), 3u);
  EXPECT_EQ(page_->events().back().second, R"({"inserted":false})");
  auto trash = call("list_trash").value;
  ASSERT_EQ(trash.size(), 1u);
  EXPECT_EQ(trash[0]["isPinned"], true);
}

TEST_F(Items, BatchesOverTheLimitFailAndChangeNothing) {
  std::string id = add_item("plainText", "kept", day(1));
  for (std::string command : {"delete_many_items", "set_pinned_many", "restore_many_items", "purge_many_items"}) {
    std::vector<std::string> ids(5001, id);
    auto answer = call(command, nlohmann::json{{"ids", ids}, {"pinned", true}}.dump());
    ASSERT_FALSE(answer.ok) << command;
    EXPECT_EQ(answer.value["message"], fmt::format("{}: batch size 5001 exceeds limit 5000", command));
  }
  EXPECT_EQ(page_->events().size(), 0u);
  EXPECT_EQ(call("trash_count").value, 0);
  std::vector<std::string> ids(5000, id);
  EXPECT_TRUE(call("delete_many_items", nlohmann::json{{"ids", ids}}.dump()).ok);
  EXPECT_EQ(call("trash_count").value, 1);
}

TEST_F(Items, ABatchSkipsABadIdWithAWarningAndAnnouncesOnce) {
  std::string good = add_item("plainText", "good", day(1));
  log::Capture capture;
  EXPECT_TRUE(call("delete_many_items", nlohmann::json{{"ids", {"nope", good}}}.dump()).ok);
  EXPECT_EQ(call("trash_count").value, 1);
  EXPECT_EQ(events_named("clipboard-updated"), 1u);
  std::vector<log::Record> records;
  for (auto& r : capture.records())
    if (r.target == "quorbin_lib::commands") records.push_back(r);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, log::Level::Warn);
  EXPECT_EQ(records[0].message.rfind("delete_many_items: invalid uuid nope: ", 0), 0u);
  EXPECT_TRUE(call("delete_many_items", R"({"ids": []})").ok);
  EXPECT_EQ(events_named("clipboard-updated"), 2u);
}

TEST_F(Items, PinsAreSetInTheHistoryAndTheTrashAlike) {
  std::string live = add_item("plainText", "live", day(1), std::nullopt, true);
  std::string trashed = add_item("plainText", "trashed", day(2), day(3), true);
  EXPECT_TRUE(call("set_pinned_many", nlohmann::json{{"ids", {live, trashed}}, {"pinned", false}}.dump()).ok);
  EXPECT_EQ(call("list_items").value[0]["isPinned"], false);
  EXPECT_EQ(call("list_trash").value[0]["isPinned"], false);
  EXPECT_TRUE(call("set_pinned", nlohmann::json{{"id", live}, {"pinned", true}}.dump()).ok);
  EXPECT_EQ(call("list_items").value[0]["isPinned"], true);
  EXPECT_EQ(events_named("clipboard-updated"), 2u);
}

TEST_F(Items, ClearHistoryLeavesPinnedAndTrashedItemsAndStampsOneTime) {
  add_item("plainText", "pinned", day(1), std::nullopt, true);
  add_item("plainText", "a", day(2));
  add_item("plainText", "b", day(3));
  add_item("plainText", "old trash", day(4), "2024-05-05T00:00:00+00:00");
  EXPECT_TRUE(call("clear_history").ok);
  EXPECT_EQ(call("list_items").value.size(), 1u);
  EXPECT_EQ(call("trash_count").value, 3);
  auto session = state_.store->lock();
  auto st = session.db().prepare("SELECT COUNT(DISTINCT deleted_at) FROM clipboard_items WHERE deleted_at IS NOT NULL");
  ASSERT_TRUE(st && st->step().value_or(false));
  EXPECT_EQ(st->column_int(0), 2);
}

TEST_F(Items, ListExpiringItemsClampsItsThreshold) {
  // Created 29.5 days before now with 30 days of history: it expires within 1 day.
  util::ManualClock clock;
  util::ScopedClock scoped(clock);
  auto now = clock.now_utc();
  add_item("plainText", "soon", util::store_time_text(now - std::chrono::hours(24 * 29 + 12)));
  add_item("plainText", "later", util::store_time_text(now - std::chrono::hours(24 * 20)));
  auto count = [&](const char* args) {
    auto answer = call("list_expiring_items", args);
    EXPECT_TRUE(answer.ok) << answer.value.dump();
    return std::pair(answer.value["active"].size(), answer.value["trash"].size());
  };
  EXPECT_EQ(count("{}"), std::pair(std::size_t{1}, std::size_t{0}));
  EXPECT_EQ(count(R"({"thresholdDays": 0})"), std::pair(std::size_t{1}, std::size_t{0}));
  EXPECT_EQ(count(R"({"thresholdDays": 45})"), std::pair(std::size_t{2}, std::size_t{0}));
}

TEST_F(Items, GetLinkThumbAnswersNullForAnItemWithoutImage) {
  std::string id = add_item("url", "https://example.org", day(1));
  auto answer = call("get_link_thumb", nlohmann::json{{"id", id}}.dump());
  ASSERT_TRUE(answer.ok);
  EXPECT_EQ(answer.value, nullptr);
  EXPECT_FALSE(call("get_link_thumb", R"({"id": "zz"})").ok);
}

}  // namespace
}  // namespace quorbin::commands
