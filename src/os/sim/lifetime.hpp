#pragma once
// The end of a simulated thread (lock held): its windows go without messages, as when a thread
// ends on Windows, and everything it held or registered is released.
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

void end_thread(World& w, Thread& t);

}  // namespace quorbin::os::sim
