#include "store/purge.hpp"

#include "util/log.hpp"

namespace quorbin::store {

void checkpoint_after_purge(Store::Session& session) {
  if (auto checkpointed = session.db().checkpoint_truncate(); !checkpointed)
    log::warn("quorbin_lib::store", "checkpoint after purge failed: {}", checkpointed.error().message);
}

}  // namespace quorbin::store
