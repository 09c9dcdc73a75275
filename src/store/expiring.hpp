#pragma once
// The items that the retention sweep will move to the trash (unpinned history items) or delete
// (trashed items) within the next few days, each with the time at which it expires.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models.hpp"
#include "store/store.hpp"
#include "util/clock.hpp"
#include "util/error.hpp"

namespace quorbin::store {

struct ExpiringItem {
  models::ItemSummary summary;
  util::UtcTime expires_at;
};

struct ExpiringItems {
  std::vector<ExpiringItem> history;
  std::vector<ExpiringItem> trash;
};

// Items whose expiry lies at or after now and before now + min(retention, threshold) days, soonest
// first. A retention of 0 days means that kind never expires: its list is empty.
Result<ExpiringItems> query_expiring_items(Store& store, std::uint32_t history_days, std::uint32_t trash_days,
                                           std::uint32_t threshold_days);

// Appends `"key":[{"summary":{…},"expiresAt":"…"},…]` to `out`.
void serialize_expiring_items(std::string& out, std::string_view key, const std::vector<ExpiringItem>& items);

}  // namespace quorbin::store
