#pragma once
// Steps that the item and trash commands share: reading an item id, the row limit of a list,
// the list and count statements, the batch procedure and the history-change event.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_table.hpp"
#include "host/app.hpp"
#include "store/store.hpp"
#include "util/error.hpp"
#include "util/uuid.hpp"

namespace quorbin::commands {

inline constexpr std::int64_t LIST_LIMIT_DEFAULT = 500;
inline constexpr std::int64_t LIST_LIMIT_MAX = 5000;
inline constexpr std::size_t MAX_BATCH_IDS = 5000;

// Any standard UUID form; the failure is "invalid uuid: {}".
Result<util::Uuid> parse_item_id(std::string_view text);

// 500 when none; otherwise clamped to 1..5000.
std::int64_t list_limit(std::optional<std::int64_t> limit);

// Runs `sql` (SUMMARY_COLUMNS first, ?1 the limit) under the store lock and answers the JSON
// array of summaries; the first row that does not map fails the whole list.
Result<JsonText> list_summaries(store::Store& store, const std::string& sql, std::int64_t limit);
// A "SELECT COUNT(*) …" statement's number.
Result<JsonText> count_rows(store::Store& store, const std::string& sql);

// "clipboard-updated" with {"inserted": false}; its outcome is ignored.
void announce_history_change(host::App& app);

using PerId = std::function<Result<void>(store::Store&, const util::Uuid&)>;
// More than MAX_BATCH_IDS ids fail at once; otherwise each id in order, a bad or failing id
// logged as a warning and skipped.
Result<void> for_each_id(std::string_view command, store::Store& store, const std::vector<std::string>& ids,
                         const PerId& per_id);
// for_each_id, then one event at the end.
Result<void> run_batch(std::string_view command, host::App& app, store::Store& store,
                       const std::vector<std::string>& ids, const PerId& per_id);

// The body of the single-id commands that change one row and then announce it.
Result<void> change_one(host::App& app, store::Store& store, std::string_view id_text, const PerId& change);

}  // namespace quorbin::commands
