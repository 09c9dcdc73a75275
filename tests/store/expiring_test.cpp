#include <gtest/gtest.h>

#include <limits>

#include "store/expiring.hpp"
#include "store/store_test_support.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

using namespace std::chrono_literals;
constexpr auto kDay = 86'400s;

class ExpiringTest : public test::StoreTest {
 protected:
  std::string ago(std::chrono::nanoseconds d) { return util::store_time_text(clock_.now_utc() - d); }

  void history(int n, std::chrono::nanoseconds age, bool pinned = false) {
    test::seed(store(), {.id = test::test_id(n), .data = fmt::format("h{}", n), .created_at = ago(age),
                         .pinned = pinned});
  }

  void trashed(int n, std::chrono::nanoseconds trashed_ago, bool pinned = false) {
    test::seed(store(), {.id = test::test_id(n), .data = fmt::format("t{}", n), .created_at = ago(400 * kDay),
                         .pinned = pinned, .deleted_at = ago(trashed_ago)});
  }

  ExpiringItems query(std::uint32_t history_days, std::uint32_t trash_days, std::uint32_t threshold) {
    auto result = query_expiring_items(store(), history_days, trash_days, threshold);
    if (!result) throw std::runtime_error(result.error().message);
    return std::move(*result);
  }

  static std::vector<std::string> ids(const std::vector<ExpiringItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(util::to_hyphenated(item.summary.id));
    return out;
  }
};

TEST_F(ExpiringTest, ThirtyDaysWithAThresholdOfTwoListsTheOldestTwoDaysOldestFirst) {
  history(1, 27 * kDay);             // expires in 3 days: too late
  history(2, 28 * kDay);             // expires in exactly 2 days: the upper bound is exclusive
  history(3, 28 * kDay + 1s);        // listed
  history(4, 30 * kDay);             // expires now: listed
  history(5, 29 * kDay);             // listed
  history(6, 30 * kDay + 1s);        // expired, waiting for the sweep: not listed
  history(7, 29 * kDay, /*pinned=*/true);
  ExpiringItems items = query(30, 0, 2);
  EXPECT_EQ(ids(items.history), (std::vector{test::test_id(4), test::test_id(5), test::test_id(3)}));
  for (const auto& item : items.history) EXPECT_EQ(item.expires_at, item.summary.created_at + 30 * kDay);
  EXPECT_TRUE(items.trash.empty());
}

TEST_F(ExpiringTest, AThresholdBeyondTheRetentionListsTheWholePeriod) {
  history(1, 1s);
  history(2, 3 * kDay);
  history(3, 7 * kDay);
  history(4, 8 * kDay);
  ExpiringItems items = query(7, 0, 30);
  EXPECT_EQ(ids(items.history), (std::vector{test::test_id(3), test::test_id(2), test::test_id(1)}));
}

TEST_F(ExpiringTest, ARetentionOfZeroMeansThatListIsEmpty) {
  history(1, 10 * kDay);
  trashed(2, 6 * kDay);
  ExpiringItems no_history = query(0, 7, 2);
  EXPECT_TRUE(no_history.history.empty());
  EXPECT_EQ(ids(no_history.trash), std::vector{test::test_id(2)});
  ExpiringItems no_trash = query(11, 0, 2);
  EXPECT_EQ(ids(no_trash.history), std::vector{test::test_id(1)});
  EXPECT_TRUE(no_trash.trash.empty());
}

TEST_F(ExpiringTest, TheTrashListCountsFromTheDeletionTimeAndIncludesPinnedItems) {
  trashed(1, 6 * kDay, /*pinned=*/true);
  trashed(2, 6 * kDay + 12h);
  trashed(3, 2 * kDay);
  ExpiringItems items = query(30, 7, 2);
  EXPECT_EQ(ids(items.trash), (std::vector{test::test_id(2), test::test_id(1)}));
  EXPECT_EQ(items.trash[0].expires_at, clock_.now_utc() + 12h);
  EXPECT_EQ(items.trash[1].expires_at, clock_.now_utc() + kDay);
  EXPECT_TRUE(items.trash[1].summary.is_pinned);
  // The history list holds no trashed item.
  EXPECT_TRUE(items.history.empty());
}

TEST_F(ExpiringTest, ATrashedRowWhoseDeletionTimeDoesNotParseIsLeftOut) {
  trashed(1, 6 * kDay);
  // Inside the text window, but not a time.
  test::seed(store(), {.id = test::test_id(2), .data = "bad", .created_at = ago(400 * kDay),
                       .deleted_at = ago(6 * kDay).substr(0, 11) + "junk"});
  ExpiringItems items = query(30, 7, 2);
  EXPECT_EQ(ids(items.trash), std::vector{test::test_id(1)});
}

TEST_F(ExpiringTest, AHandEditedRetentionOfBillionsOfDaysDoesNotOverflow) {
  constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
  history(1, 5 * kDay);
  trashed(2, 5 * kDay);
  // Nothing of today's items expires within the next two of those days.
  ExpiringItems short_look = query(kMax, kMax, 2);
  EXPECT_TRUE(short_look.history.empty());
  EXPECT_TRUE(short_look.trash.empty());
  // Looking just as far ahead, everything does, at the end of representable time.
  ExpiringItems long_look = query(kMax, kMax, kMax);
  ASSERT_EQ(ids(long_look.history), std::vector{test::test_id(1)});
  ASSERT_EQ(ids(long_look.trash), std::vector{test::test_id(2)});
  EXPECT_EQ(long_look.history[0].expires_at, util::UtcTime::max());
}

TEST_F(ExpiringTest, AnUnreadableRowFailsTheWholeCall) {
  history(1, 29 * kDay);
  test::exec(store(), "UPDATE clipboard_items SET byte_size = 'big'");
  auto result = query_expiring_items(store(), 30, 7, 2);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message, "column 6 (byte_size): expected INTEGER, found TEXT");
}

TEST_F(ExpiringTest, SerialisesAKeyAndTheArrayOfSummariesWithTheirExpiry) {
  history(1, 29 * kDay);
  ExpiringItems items = query(30, 7, 2);
  std::string out;
  serialize_expiring_items(out, "active", items.history);
  out += ',';
  serialize_expiring_items(out, "trash", items.trash);
  EXPECT_EQ(out,
            "\"active\":[{\"summary\":{\"id\":\"00000000-0000-4000-8000-000000000001\",\"contentType\":\"plainText\","
            "\"textPreview\":\"h1\",\"sourceApp\":null,\"createdAt\":\"2025-12-03T00:00:00Z\",\"isPinned\":false,"
            "\"byteSize\":2,\"thumbnailPath\":null,\"linkPreview\":{\"title\":null,\"description\":null,"
            "\"imagePath\":null,\"siteName\":null,\"fetchedAt\":null,\"failed\":false}},"
            "\"expiresAt\":\"2026-01-02T00:00:00Z\"}],\"trash\":[]");
}

}  // namespace
}  // namespace quorbin::store
