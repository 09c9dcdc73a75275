#pragma once
// WinEvent hooks (lock held): an event becomes a callback queued for each hook that watches it,
// run by the hook's thread inside its next GetMessageW or PeekMessageW.
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

void raise_event(World& w, DWORD event, HWND hwnd);
void drop_thread_hooks(World& w, DWORD thread);

}  // namespace quorbin::os::sim
