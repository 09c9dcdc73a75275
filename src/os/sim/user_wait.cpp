#include "os/sim/user_wait.hpp"

#include "os/sim/queue.hpp"
#include "os/sim/world.hpp"

namespace quorbin::os::sim {
namespace {

// Guarded by World::mutex.
struct WaitState {
  bool on = false;
  std::optional<WaitingRequest> waiting;
};

WaitState& state() {
  static auto* s = new WaitState;
  return *s;
}

}  // namespace

void set_wait_for_user(bool on) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  state().on = on;
  wake_awaiting(w);
}

std::optional<WaitingRequest> waiting_request() {
  World& w = world();
  std::lock_guard lock(w.mutex);
  return state().waiting;
}

void wait_for_answer(WaitingRequest request, const std::function<bool()>& ready) {
  World& w = world();
  Lock lock(w.mutex);
  if (!state().on || ready()) return;
  Thread& me = self(w);
  state().waiting = std::move(request);
  await(lock, w, me, [&] { return !state().on || ready(); });
  state().waiting.reset();
}

void answer_queued() {
  World& w = world();
  std::lock_guard lock(w.mutex);
  wake_awaiting(w);
}

}  // namespace quorbin::os::sim
