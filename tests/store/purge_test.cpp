#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "store/items.hpp"
#include "store/retention.hpp"
#include "store/store_test_support.hpp"
#include "util/time.hpp"

namespace quorbin::store {
namespace {

constexpr std::string_view kSecret = "4242 4242 4242 4242";

struct PurgeRoute {
  const char* name;
  std::function<bool(Store&, const util::Uuid&)> purge;
};

void PrintTo(const PurgeRoute& route, std::ostream* out) { *out << route.name; }

class PurgeForGood : public test::StoreTest, public ::testing::WithParamInterface<PurgeRoute> {};

TEST_P(PurgeForGood, LeavesTheTextNeitherInTheDatabaseNorInItsLog) {
  test::seed(store(), {.id = test::test_id(1), .data = std::string(kSecret), .created_at = "2025-06-01T00:00:00+00:00",
                       .deleted_at = util::store_time_text(clock_.now_utc() - std::chrono::hours(48))});
  test::seed(store(), {.id = test::test_id(2), .data = "kept", .created_at = "2025-06-01T00:00:00+00:00"});
  ASSERT_TRUE(test::files_hold(db_path(), kSecret));
  ASSERT_TRUE(GetParam().purge(store(), *util::parse_uuid(test::test_id(1))));
  EXPECT_EQ(test::query_int(store(), "SELECT COUNT(*) FROM clipboard_items"), 1);
  EXPECT_FALSE(test::files_hold(db_path(), kSecret));
  EXPECT_TRUE(test::files_hold(db_path(), "kept"));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PurgeForGood,
    ::testing::Values(PurgeRoute{"TrashedItem", [](Store& s, const util::Uuid& id) { return purge_trashed_item(s, id).has_value(); }},
                      PurgeRoute{"AnyItem", [](Store& s, const util::Uuid& id) { return purge_item(s, id).has_value(); }},
                      PurgeRoute{"ExpiredTrash", [](Store& s, const util::Uuid&) { return purge_expired_trash(s, 1) == 1; }}),
    [](const ::testing::TestParamInfo<PurgeRoute>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorbin::store
