// Whether the program has caught up with the desktop: what the control API waits for before an
// action whose outcome a late message could spoil (a focus change heard after the next show).
#include <algorithm>

#include "os/sim/desktop.hpp"
#include "os/sim/world.hpp"

namespace quorbin::os::sim {
namespace {

bool caught_up(const Thread& t) {
  if (!t.sent.empty() || !t.posted.empty() || !t.input.empty() || !t.events.empty()) return false;
  return !t.takes_messages || t.waiting_for_message;
}

// The waiting thread itself does not count: it is busy waiting.
bool program_idle(World& w, const Thread& waiter) {
  return std::all_of(w.threads.begin(), w.threads.end(), [&](const auto& entry) {
    const Thread& t = *entry.second;
    return &t == &waiter || t.pid != w.program_pid || !t.alive || caught_up(t);
  });
}

}  // namespace

bool Desktop::wait_until_program_idle(std::chrono::milliseconds limit) {
  World& w = world();
  Lock lock(w.mutex);
  Thread& me = self(w);
  auto entry = w.awaiting.insert(&me);
  bool idle = me.wake.wait_for(lock, limit, [&] { return program_idle(w, me); });
  w.awaiting.erase(entry);
  return idle;
}

}  // namespace quorbin::os::sim
