#pragma once
// The waiting mode of menus and dialogs (Desktop::set_wait_for_user). Its state is guarded by
// the desktop lock; the readiness checks take an answer queue's leaf lock under it.
#include <functional>
#include <optional>

#include "os/sim/desktop.hpp"

namespace quorbin::os::sim {

void set_wait_for_user(bool on);
std::optional<WaitingRequest> waiting_request();

// In the waiting mode and until `ready()` holds (an answer is queued) or the mode goes off, the
// calling thread waits with `request` as the waiting one, answering messages sent to it. At once
// otherwise. Takes the desktop lock; the caller holds none.
void wait_for_answer(WaitingRequest request, const std::function<bool()>& ready);

// After an answer is queued: a waiting menu or dialog looks again.
void answer_queued();

}  // namespace quorbin::os::sim
