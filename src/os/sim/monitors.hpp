#pragma once
// Display monitors (lock held). The first one is the primary monitor.
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

// One 1920 × 1080 monitor at scale 1.0 whose work area leaves 40 pixels for the taskbar.
void install_default_monitors(World& w);
HMONITOR add_monitor(World& w, RECT rect, RECT work, double scale);
const Monitor* monitor_for_rect(World& w, const RECT& r, DWORD flags);

}  // namespace quorbin::os::sim
