#pragma once
// The finished preview written into the item's row.
#include "models.hpp"
#include "store/store.hpp"
#include "util/error.hpp"
#include "util/uuid.hpp"

namespace quorbin::link_preview {

// Writes the six link columns of the item's row with one UPDATE, under the store's lock and
// outside any transaction. True when the row was there. When it has gone meanwhile, the image
// file that `preview` names is removed: no row points at it, so nothing else ever would.
Result<bool> store_link_preview(store::Store& store, const util::Uuid& id, const models::LinkPreview& preview);

}  // namespace quorbin::link_preview
