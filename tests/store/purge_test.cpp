#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "store/items.hpp"
#include "store/retention.hpp"
#include "store/store_test_support.hpp"
#include "store/wal_watch.hpp"
#include "util/log.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

constexpr std::string_view kSecret = "4242 4242 4242 4242";

struct PurgeRoute {
  const char* name;
  std::function<bool(Store&, const util::Uuid&)> purge;
};

void PrintTo(const PurgeRoute& route, std::ostream* out) { *out << route.name; }

class PurgeForGood : public test::StoreTest, public ::testing::WithParamInterface<PurgeRoute> {
 protected:
  PurgeForGood() { test::WalWatch::installed(); }

  void seed_secret_and_keeper() {
    test::seed(store(), {.id = test::test_id(1), .data = std::string(kSecret), .created_at = "2025-06-01T00:00:00+00:00",
                         .deleted_at = util::store_time_text(clock_.now_utc() - std::chrono::hours(48))});
    test::seed(store(), {.id = test::test_id(2), .data = "kept", .created_at = "2025-06-01T00:00:00+00:00"});
  }
};

TEST_P(PurgeForGood, LeavesTheTextNeitherInTheDatabaseNorInItsLog) {
  seed_secret_and_keeper();
  ASSERT_TRUE(test::files_hold(db_path(), kSecret));
  const int before = test::WalWatch::installed().log_truncations();
  ASSERT_TRUE(GetParam().purge(store(), *util::parse_uuid(test::test_id(1))));
  EXPECT_EQ(test::WalWatch::installed().log_truncations() - before, 1);
  EXPECT_EQ(test::query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 1);
  EXPECT_FALSE(test::files_hold(db_path(), kSecret));
  EXPECT_TRUE(test::files_hold(db_path(), "kept"));
}

TEST_P(PurgeForGood, AFailedCheckpointIsLoggedAndThePurgeStaysDone) {
  seed_secret_and_keeper();
  log::Capture logs;
  test::WalWatch::installed().refuse_log_truncations(true);
  EXPECT_TRUE(GetParam().purge(store(), *util::parse_uuid(test::test_id(1))));
  test::WalWatch::installed().refuse_log_truncations(false);
  EXPECT_EQ(test::query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 1);
  EXPECT_TRUE(logs.has(log::Level::Warn, "checkpoint after purge failed: disk I/O error"));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PurgeForGood,
    ::testing::Values(PurgeRoute{"TrashedItem", [](Store& s, const util::Uuid& id) { return purge_trashed_item(s, id).has_value(); }},
                      PurgeRoute{"AnyItem", [](Store& s, const util::Uuid& id) { return PurgeBatch(s).any_item(id).has_value(); }},
                      PurgeRoute{"ExpiredTrash", [](Store& s, const util::Uuid&) { return purge_expired_trash(s, 1) == 1; }}),
    [](const ::testing::TestParamInfo<PurgeRoute>& info) { return std::string(info.param.name); });

class PurgeBatchTest : public test::StoreTest {
 protected:
  PurgeBatchTest() { test::WalWatch::installed(); }
  int truncations() const { return test::WalWatch::installed().log_truncations(); }
};

TEST_F(PurgeBatchTest, ABatchEmptiesTheLogOnceWhenItGoes) {
  for (int n = 1; n <= 20; ++n)
    test::seed(store(), {.id = test::test_id(n), .data = fmt::format("secret {}", n), .created_at = "2025-06-01T00:00:00+00:00",
                         .deleted_at = "2025-06-02T00:00:00+00:00"});
  const int before = truncations();
  {
    PurgeBatch batch(store());
    for (int n = 1; n <= 20; ++n) ASSERT_TRUE(batch.trashed_item(*util::parse_uuid(test::test_id(n))));
    EXPECT_EQ(truncations(), before);
    EXPECT_TRUE(test::files_hold(db_path(), "secret 7"));
  }
  EXPECT_EQ(truncations(), before + 1);
  EXPECT_EQ(test::query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 0);
  EXPECT_FALSE(test::files_hold(db_path(), "secret 7"));
}

TEST_F(PurgeBatchTest, ABatchThatDeletedNothingTakesNoCheckpointNorDoOtherWrites) {
  test::seed(store(), {.id = test::test_id(1), .data = "kept", .created_at = "2025-06-01T00:00:00+00:00"});
  const int before = truncations();
  { PurgeBatch batch(store()); }
  ASSERT_TRUE(soft_delete_item(store(), *util::parse_uuid(test::test_id(1))));
  ASSERT_TRUE(restore_item_row(store(), *util::parse_uuid(test::test_id(1))));
  EXPECT_EQ(truncations(), before);
}

}  // namespace
}  // namespace quorbin::store
