#include "os/sim/lifetime.hpp"

#include <vector>

#include "os/sim/clipboard_state.hpp"
#include "os/sim/hotkeys.hpp"
#include "os/sim/queue.hpp"
#include "os/sim/windows.hpp"
#include "os/sim/winevents.hpp"

namespace quorbin::os::sim {

void end_thread(World& w, Thread& t) {
  std::vector<HWND> own;
  for (const auto& [hwnd, win] : w.windows)
    if (win->thread == t.id) own.push_back(hwnd);
  for (HWND hwnd : own) forget_window(w, hwnd);
  clipboard_thread_gone(w, t.id);
  drop_thread_hotkeys(w, t.id);
  drop_thread_hooks(w, t.id);
  std::erase_if(w.attachments, [&](const auto& pair) { return pair.first == t.id || pair.second == t.id; });
  t.alive = false;
  end_thread_queue(w, t);
  w.threads.erase(t.id);
}

}  // namespace quorbin::os::sim
