#include "commands/item_support.hpp"

#include <algorithm>

#include "events.hpp"
#include "models.hpp"
#include "util/log.hpp"

namespace quorbin::commands {
namespace {
constexpr std::string_view kLog = "quorbin_lib::commands";
}

Result<util::Uuid> parse_item_id(std::string_view text) {
  auto id = util::parse_uuid(text);
  if (!id) return fail("invalid uuid: {}", id.error().message);
  return id;
}

std::int64_t list_limit(std::optional<std::int64_t> limit) {
  return limit ? std::clamp(*limit, std::int64_t{1}, LIST_LIMIT_MAX) : LIST_LIMIT_DEFAULT;
}

Result<JsonText> list_summaries(store::Store& store, const std::string& sql, std::int64_t limit) {
  std::vector<models::ItemSummary> summaries;
  {
    auto session = store.lock();
    auto statement = session.db().prepare(sql);
    if (!statement) return std::unexpected(statement.error());
    statement->bind_int(1, limit);
    for (;;) {
      auto more = statement->step();
      if (!more) return std::unexpected(more.error());
      if (!*more) break;
      auto summary = models::row_to_item(*statement);
      if (!summary) return std::unexpected(summary.error());
      summaries.push_back(std::move(*summary));
    }
  }
  return JsonText{models::to_json(summaries)};
}

Result<JsonText> count_rows(store::Store& store, const std::string& sql) {
  auto session = store.lock();
  auto statement = session.db().prepare(sql);
  if (!statement) return std::unexpected(statement.error());
  auto row = statement->step();
  if (!row) return std::unexpected(row.error());
  return JsonText{std::to_string(*row ? statement->column_int(0) : 0)};
}

void announce_history_change(host::App& app) { (void)emit_clipboard_updated(app, {false, std::nullopt}); }

Result<void> for_each_id(std::string_view command, store::Store& store, const std::vector<std::string>& ids,
                         const PerId& per_id) {
  if (ids.size() > MAX_BATCH_IDS) return fail("{}: batch size {} exceeds limit {}", command, ids.size(), MAX_BATCH_IDS);
  for (const auto& text : ids) {
    auto id = util::parse_uuid(text);
    if (!id) {
      log::warn(kLog, "{}: invalid uuid {}: {}", command, text, id.error().message);
      continue;
    }
    if (auto done = per_id(store, *id); !done) log::warn(kLog, "{}: id={} failed: {}", command, text, done.error().message);
  }
  return {};
}

Result<void> run_batch(std::string_view command, host::App& app, store::Store& store,
                       const std::vector<std::string>& ids, const PerId& per_id) {
  if (auto done = for_each_id(command, store, ids, per_id); !done) return done;
  announce_history_change(app);
  return {};
}

Result<void> change_one(host::App& app, store::Store& store, std::string_view id_text, const PerId& change) {
  auto id = parse_item_id(id_text);
  if (!id) return std::unexpected(id.error());
  if (auto done = change(store, *id); !done) return done;
  announce_history_change(app);
  return {};
}

}  // namespace quorbin::commands
