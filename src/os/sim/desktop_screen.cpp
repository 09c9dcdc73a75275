// The control API's reading of what a screen of the desktop shows besides its windows: the
// monitors and the keys that registered hot keys take.
#include "os/sim/desktop.hpp"
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

std::vector<MonitorSpec> Desktop::monitors() {
  World& w = world();
  std::lock_guard lock(w.mutex);
  std::vector<MonitorSpec> out;
  for (const Monitor& m : w.monitors) out.push_back({m.rect, m.work, m.scale});
  return out;
}

std::vector<HotKeyInfo> Desktop::hotkeys() {
  World& w = world();
  std::lock_guard lock(w.mutex);
  std::vector<HotKeyInfo> out;
  for (const HotKey& h : w.hotkeys) out.push_back({h.modifiers, h.vk});
  return out;
}

}  // namespace quorbin::os::sim
