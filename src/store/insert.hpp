#pragma once
// The capture insert: the only way new items enter the history from the clipboard, and the way
// the vault stores a new card or account.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "clipboard/classified_entry.hpp"
#include "store/store.hpp"
#include "util/error.hpp"
#include "util/uuid.hpp"

namespace quorbin::store {

inline constexpr std::int64_t DEDUP_WINDOW_SECS = 10;
inline constexpr std::int64_t MAX_HISTORY_ITEMS = 500;   // unpinned items in the history
inline constexpr std::int64_t MAX_TRASH_ITEMS = 1000;    // items in the trash, pinned or not

struct Inserted {
  util::Uuid id;
};
// An item with the same content stored within the last DEDUP_WINDOW_SECS only had its time
// refreshed.
struct Deduplicated {};
using InsertOutcome = std::variant<Inserted, Deduplicated>;

// In one transaction: refreshes the time of an identical recent item (in the history, pinned or
// in the trash alike), or stores a new item with a fresh id, writes its thumbnail and trims the
// history to its MAX_HISTORY_ITEMS newest unpinned items and the trash to its MAX_TRASH_ITEMS most
// recently trashed ones. Once the trims are committed the image files of the rows they deleted
// are removed as well.
Result<InsertOutcome> insert_classified(Store& store, const clipboard::ClassifiedEntry& entry,
                                        const std::optional<std::string>& source_app);

}  // namespace quorbin::store
