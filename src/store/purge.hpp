#pragma once
// Deleting rows for good. secure_delete overwrites a deleted row in the database file, but the
// frames of the write-ahead log that once wrote it keep its text (a copied card number, say)
// until a checkpoint copies them in; a purge therefore ends with one that empties the log.
#include <utility>

#include "store/store.hpp"

namespace quorbin::store {

// Runs `purge` on the locked store, then checkpoints the log with TRUNCATE. `purge` returns a
// Result and must have finished its statements by then: an unfinished one holds the log open.
template <class Purge>
auto purge_for_good(Store& store, Purge&& purge) {
  auto session = store.lock();
  auto result = std::forward<Purge>(purge)(session);
  if (!result) return result;
  if (auto checkpointed = session.db().checkpoint_truncate(); !checkpointed)
    return decltype(result)(std::unexpect, checkpointed.error());
  return result;
}

}  // namespace quorbin::store
