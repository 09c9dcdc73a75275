#pragma once
// Deleting rows for good. secure_delete overwrites a deleted row in the database file, but the
// frames of the write-ahead log that once wrote it keep its text (a copied card number, say)
// until a checkpoint copies them in; a purge therefore ends with one that empties the log. The
// checkpoint syncs the database file, which costs far more than a row's delete, so a run of
// purges shares one at its end.
#include <utility>

#include "store/store.hpp"

namespace quorbin::store {

// Checkpoints the log with TRUNCATE. A failure is logged and goes no further: the rows are gone
// all the same, and the next purge's checkpoint empties the log.
void checkpoint_after_purge(Store::Session& session);

// Runs `purge` on the locked store, then checkpoints when it succeeded. `purge` returns a
// Result and must have finished its statements by then: an unfinished one holds the log open.
template <class Purge>
auto purge_for_good(Store& store, Purge&& purge) {
  auto session = store.lock();
  auto result = std::forward<Purge>(purge)(session);
  if (result) checkpoint_after_purge(session);
  return result;
}

}  // namespace quorbin::store
