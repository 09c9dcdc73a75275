#pragma once
// The retention sweep: unpinned history items older than the history period move to the trash,
// trashed items older than the trash period are deleted for good with their image files. It runs
// once at start and then every hour, and tells every window what it did.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/events.hpp"
#include "store/store.hpp"
#include "util/error.hpp"
#include "util/uuid.hpp"

namespace quorbin::store {

inline constexpr std::chrono::seconds RETENTION_SWEEP_INTERVAL{3600};
// More moved ids than this travel as an empty undo list.
inline constexpr std::size_t MAX_UNDO_IDS = 5000;

// The ids moved to the trash, in the database's order; 0 days moves nothing.
Result<std::vector<util::Uuid>> purge_expired_history(Store& store, std::uint32_t history_days);
// The number of trashed rows deleted; 0 days deletes nothing.
Result<std::int64_t> purge_expired_trash(Store& store, std::uint32_t trash_days);

// The JSON payload of "clipboard-swept".
std::string clipboard_swept_payload(std::span<const util::Uuid> moved_ids, std::int64_t purged_count);
// "clipboard-swept" when anything moved or was deleted, then "clipboard-updated" when history
// items moved. Emit failures are ignored.
void emit_clipboard_swept(host::EventSink& app, std::span<const util::Uuid> moved_ids, std::int64_t purged_count);

struct RetentionSettings {
  std::shared_ptr<std::atomic<std::uint32_t>> history_retention_days;
  std::shared_ptr<std::atomic<std::uint32_t>> trash_retention_days;
};

// The task body: a sweep at once, then one per RETENTION_SWEEP_INTERVAL for ever. The day counts
// are read afresh at every sweep. Only the runtime's stop ends it.
[[noreturn]] void retention_sweeper(std::shared_ptr<Store> store, RetentionSettings settings, host::EventSink& app);

}  // namespace quorbin::store
