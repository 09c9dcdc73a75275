#include "store/expiring.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "util/time.hpp"

namespace quorbin::store {
namespace {

struct Window {
  util::UtcTime lower;
  util::UtcTime upper;
};

// Items that entered their period between `lower` and `upper` expire between now and now plus
// min(retention, threshold) days.
Window expiry_window(util::UtcTime now, std::uint32_t retention_days, std::uint32_t threshold_days) {
  util::UtcTime lower = util::subtract_days(now, retention_days);
  return {lower, util::add_days(lower, std::min(retention_days, threshold_days))};
}

// Runs a window query (?1 the upper, ?2 the lower bound) and pairs each row's summary with the
// expiry that `expiry_of` reads from the row; an expiry of none leaves the row out.
template <class ExpiryOf>
Result<std::vector<ExpiringItem>> collect(Database& db, const std::string& sql, const Window& window,
                                          ExpiryOf&& expiry_of) {
  auto statement = db.prepare(sql);
  if (!statement) return std::unexpected(statement.error());
  statement->bind_text(1, util::store_time_text(window.upper));
  statement->bind_text(2, util::store_time_text(window.lower));
  std::vector<ExpiringItem> items;
  for (;;) {
    auto has_row = statement->step();
    if (!has_row) return std::unexpected(has_row.error());
    if (!*has_row) return items;
    auto summary = models::row_to_item(*statement);
    if (!summary) return std::unexpected(summary.error());
    Result<std::optional<util::UtcTime>> expires_at = expiry_of(*statement, *summary);
    if (!expires_at) return std::unexpected(expires_at.error());
    if (*expires_at) items.push_back({std::move(*summary), **expires_at});
  }
}

Result<std::vector<ExpiringItem>> expiring_history(Database& db, util::UtcTime now, std::uint32_t days,
                                                   std::uint32_t threshold_days) {
  return collect(db,
                 fmt::format("SELECT {} FROM clipboard_items WHERE deleted_at IS NULL AND is_pinned = 0 "
                             "AND created_at < ?1 AND created_at >= ?2 ORDER BY created_at ASC",
                             models::SUMMARY_COLUMNS),
                 expiry_window(now, days, threshold_days),
                 [days](const Statement&, const models::ItemSummary& summary) -> Result<std::optional<util::UtcTime>> {
                   return util::add_days(summary.created_at, days);
                 });
}

Result<std::vector<ExpiringItem>> expiring_trash(Database& db, util::UtcTime now, std::uint32_t days,
                                                 std::uint32_t threshold_days) {
  constexpr int kDeletedAt = 14;  // right after SUMMARY_COLUMNS
  return collect(db,
                 fmt::format("SELECT {}, deleted_at FROM clipboard_items WHERE deleted_at IS NOT NULL "
                             "AND deleted_at < ?1 AND deleted_at >= ?2 ORDER BY deleted_at ASC",
                             models::SUMMARY_COLUMNS),
                 expiry_window(now, days, threshold_days),
                 [days](const Statement& statement, const models::ItemSummary&) -> Result<std::optional<util::UtcTime>> {
                   Row row(statement);
                   std::string text = row.text(kDeletedAt);
                   if (auto ok = row.status(); !ok) return std::unexpected(ok.error());
                   // Without a readable deletion time there is no expiry to show.
                   auto deleted_at = util::parse_timestamp(text);
                   if (!deleted_at) return std::nullopt;
                   return util::add_days(*deleted_at, days);
                 });
}

}  // namespace

Result<ExpiringItems> query_expiring_items(Store& store, std::uint32_t history_days, std::uint32_t trash_days,
                                           std::uint32_t threshold_days) {
  const util::UtcTime now = util::clock().now_utc();
  auto session = store.lock();
  ExpiringItems result;
  if (history_days > 0) {
    auto items = expiring_history(session.db(), now, history_days, threshold_days);
    if (!items) return std::unexpected(items.error());
    result.history = std::move(*items);
  }
  if (trash_days > 0) {
    auto items = expiring_trash(session.db(), now, trash_days, threshold_days);
    if (!items) return std::unexpected(items.error());
    result.trash = std::move(*items);
  }
  return result;
}

void serialize_expiring_items(std::string& out, std::string_view key, const std::vector<ExpiringItem>& items) {
  out += '"';
  out += key;
  out += "\":[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    out += "{\"summary\":";
    models::append_json(out, items[i].summary);
    out += ",\"expiresAt\":\"";
    out += util::json_time_text(items[i].expires_at);
    out += "\"}";
  }
  out += ']';
}

}  // namespace quorbin::store
