#pragma once
// The failure mark on links whose preview no fetch is going to write. A link row with neither a
// fetch time nor the mark reads as "fetch under way", and the cards wait on it; these calls set
// the mark where no fetch runs, so the cards show the link itself. A later successful fetch
// writes the mark back to 0 with the rest of its preview.
#include <cstdint>

#include "store/store.hpp"
#include "util/error.hpp"
#include "util/uuid.hpp"

namespace quorbin::store {

// For a link whose fetch was skipped. A row that already has a fetch time keeps what it has.
Result<void> mark_link_preview_skipped(Store& store, const util::Uuid& id);

// For start-up, before any fetch is started: every link row, trashed ones too, that has neither
// a fetch time nor the mark was skipped or cut short by the end of the program. Result: how
// many rows were marked.
Result<std::int64_t> mark_unfinished_link_previews(Store& store);

}  // namespace quorbin::store
