#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/recording_sink.hpp"
#include "clipboard/gated_clock.hpp"
#include "clipboard/monitor_fixture.hpp"
#include "host/runtime/runtime.hpp"
#include "store/retention.hpp"
#include "store/store_test_support.hpp"
#include "util/log.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

using namespace std::chrono_literals;
using test::SeedRow;

std::string days_ago(double days) {
  return util::store_time_text(util::clock().now_utc() - std::chrono::duration_cast<util::Nanos>(days * 86'400s));
}

class RetentionTest : public test::StoreTest {
 protected:
  std::int64_t count(const std::string& where) {
    return test::query_int(store(), "SELECT COUNT(*) FROM clipboard_items WHERE " + where);
  }
  test::RecordingSink sink_;
};

TEST_F(RetentionTest, HistoryOlderThanThePeriodMovesToTheTrashStrictly) {
  test::seed(store(), SeedRow{.id = test::test_id(1), .data = "old", .created_at = days_ago(31)});
  test::seed(store(), SeedRow{.id = test::test_id(2), .data = "exactly", .created_at = days_ago(30)});
  test::seed(store(), SeedRow{.id = test::test_id(3), .data = "pinned", .created_at = days_ago(90), .pinned = true});
  auto moved = purge_expired_history(store(), 30);
  ASSERT_TRUE(moved);
  ASSERT_EQ(moved->size(), 1u);
  EXPECT_EQ(util::to_hyphenated((*moved)[0]), test::test_id(1));
  EXPECT_EQ(count("deleted_at IS NOT NULL"), 1);
  // The one exactly 30 days old goes a moment later.
  clock_.advance(1ms);
  EXPECT_EQ(purge_expired_history(store(), 30)->size(), 1u);
  EXPECT_EQ(purge_expired_history(store(), 0)->size(), 0u);
}

TEST_F(RetentionTest, ExpiredTrashGoesWithItsImagesPinnedOrNot) {
  test::write_file(thumbnails_dir() / "aa" / "bb" / "thumb.webp", "t");
  test::write_file(thumbnails_dir() / "links" / "link.webp", "l");
  test::seed(store(), SeedRow{.id = test::test_id(1), .data = "gone", .created_at = days_ago(60), .pinned = true,
                              .deleted_at = days_ago(8), .thumbnail_path = "aa\\bb\\thumb.webp",
                              .link_image_path = "links\\link.webp"});
  test::seed(store(), SeedRow{.id = test::test_id(2), .data = "recent", .created_at = days_ago(60),
                              .deleted_at = days_ago(6)});
  EXPECT_EQ(purge_expired_trash(store(), 0), 0);
  EXPECT_EQ(purge_expired_trash(store(), 7), 1);
  EXPECT_FALSE(std::filesystem::exists(thumbnails_dir() / "aa" / "bb" / "thumb.webp"));
  EXPECT_FALSE(std::filesystem::exists(thumbnails_dir() / "links" / "link.webp"));
  EXPECT_EQ(count("1"), 1);
}

TEST_F(RetentionTest, TheSweptEventCarriesCountsAndUndoIds) {
  std::vector<util::Uuid> ids{*util::parse_uuid(test::test_id(1)), *util::parse_uuid(test::test_id(2))};
  emit_clipboard_swept(sink_, ids, 3);
  EXPECT_EQ(sink_.events(), (std::vector<test::EmittedEvent>{
                                {"clipboard-swept", "{\"historySwept\":2,\"trashSwept\":3,\"historyUndoIds\":[\"" +
                                                        test::test_id(1) + "\",\"" + test::test_id(2) + "\"]}"},
                                {"clipboard-updated", "{\"inserted\":false}"}}));
}

TEST_F(RetentionTest, OnlyTrashDeletedSendsNoUpdateAndNothingSendsNothing) {
  emit_clipboard_swept(sink_, {}, 0);
  EXPECT_TRUE(sink_.events().empty());
  emit_clipboard_swept(sink_, {}, 4);
  EXPECT_EQ(sink_.events(), (std::vector<test::EmittedEvent>{
                                {"clipboard-swept", "{\"historySwept\":0,\"trashSwept\":4,\"historyUndoIds\":[]}"}}));
}

TEST(RetentionPayload, MoreThanTheUndoLimitTravelsAsAnEmptyList) {
  std::vector<util::Uuid> at_limit(MAX_UNDO_IDS, *util::parse_uuid(test::test_id(7)));
  auto full = nlohmann::json::parse(clipboard_swept_payload(at_limit, 0));
  EXPECT_EQ(full["historyUndoIds"].size(), MAX_UNDO_IDS);
  at_limit.push_back(at_limit.back());
  auto over = nlohmann::json::parse(clipboard_swept_payload(at_limit, 0));
  EXPECT_EQ(over["historySwept"], MAX_UNDO_IDS + 1);
  EXPECT_TRUE(over["historyUndoIds"].empty());
}

// The task on the runtime, with the hourly wait held at a gate: each pass through it is one hour.
class RetentionTaskTest : public RetentionTest {
 protected:
  void SetUp() override {
    gate_.close_gate();
    store_ptr_ = std::shared_ptr<Store>(&store(), [](Store*) {});
  }
  void start() {
    runtime_.emplace();
    runtime_->spawn([this] { retention_sweeper(store_ptr_, settings_, sink_); });
    ASSERT_TRUE(gate_.wait_for_sleeper());
  }
  void next_hour() {
    gate_.let_one_through();
    ASSERT_TRUE(test::eventually([this] { return gate_.now_steady() - started_ >= 1h && gate_.waiting(); }));
    started_ = gate_.now_steady();
  }

  test::GatedClock gate_{RETENTION_SWEEP_INTERVAL};
  util::ScopedClock use_gate_{gate_};
  util::SteadyTime started_ = gate_.now_steady();
  RetentionSettings settings_{std::make_shared<std::atomic<std::uint32_t>>(30),
                              std::make_shared<std::atomic<std::uint32_t>>(7)};
  std::shared_ptr<Store> store_ptr_;
  log::Capture logs_;
  std::optional<host::runtime::Runtime> runtime_;
};

TEST_F(RetentionTaskTest, SweepsAtOnceThenEveryHour) {
  test::seed(store(), SeedRow{.id = test::test_id(1), .data = "old", .created_at = days_ago(31)});
  // Expires half an hour after the start: the next sweep, an hour on, moves it.
  test::seed(store(), SeedRow{.id = test::test_id(2), .data = "soon", .created_at = days_ago(30 - 1.0 / 48)});
  start();
  auto events = sink_.events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(events[0].payload)["historyUndoIds"], nlohmann::json::array({test::test_id(1)}));
  EXPECT_EQ(events[1].event, "clipboard-updated");
  next_hour();
  events = sink_.events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(nlohmann::json::parse(events[2].payload)["historyUndoIds"], nlohmann::json::array({test::test_id(2)}));
}

TEST_F(RetentionTaskTest, AFailureIsSilentAtStartAndLoggedAnHourLater) {
  test::exec(store(), "CREATE TRIGGER no_delete BEFORE DELETE ON clipboard_items BEGIN SELECT RAISE(ABORT, 'locked'); END");
  test::seed(store(), SeedRow{.id = test::test_id(1), .data = "trashed", .created_at = days_ago(90),
                              .deleted_at = days_ago(10)});
  start();
  auto records = logs_.records();
  EXPECT_TRUE(std::none_of(records.begin(), records.end(), [](const log::Record& r) { return r.level == log::Level::Warn; }));
  EXPECT_TRUE(sink_.events().empty());
  next_hour();
  EXPECT_TRUE(logs_.has(log::Level::Warn, "trash auto-purge failed: locked"));
  EXPECT_FALSE(logs_.has(log::Level::Warn, "history auto-purge failed: locked"));
}

}  // namespace
}  // namespace quorbin::store
