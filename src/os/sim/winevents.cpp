#include "os/sim/winevents.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/winevent.hpp"

namespace quorbin::os::sim {
namespace {

bool watches(const Hook& hook, DWORD event, const Thread& source) {
  if (event < hook.event_min || event > hook.event_max) return false;
  if (hook.watch_pid && hook.watch_pid != source.pid) return false;
  if (hook.watch_thread && hook.watch_thread != source.id) return false;
  if ((hook.flags & WINEVENT_SKIPOWNPROCESS) && hook.pid == source.pid) return false;
  if ((hook.flags & WINEVENT_SKIPOWNTHREAD) && hook.thread == source.id) return false;
  return true;
}

}  // namespace

void raise_event(World& w, DWORD event, HWND hwnd) {
  Thread* source = thread_of(w, hwnd);
  if (!source) return;
  for (const Hook& hook : w.hooks) {
    Thread* target = thread(w, hook.thread);
    if (!target || !watches(hook, event, *source)) continue;
    target->events.push_back(WinEventCall{hook.proc, hook.handle, event, hwnd, source->id, tick_count()});
    target->wake.notify_all();
  }
}

void drop_thread_hooks(World& w, DWORD thread) {
  std::erase_if(w.hooks, [&](const Hook& h) { return h.thread == thread; });
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

HWINEVENTHOOK SetWinEventHook(DWORD eventMin, DWORD eventMax, HMODULE hmodWinEventProc, WINEVENTPROC pfnWinEventProc,
                              DWORD idProcess, DWORD idThread, DWORD dwFlags) {
  if (sim::enter("SetWinEventHook", fmt::format("{:#x}, {:#x}, {}, {}, {}, {}", eventMin, eventMax,
                                                sim::arg(hmodWinEventProc), idProcess, idThread, dwFlags)))
    return nullptr;
  if (eventMin > eventMax) {
    SetLastError(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (!pfnWinEventProc) {
    SetLastError(ERROR_INVALID_FILTER_PROC);
    return nullptr;
  }
  if (dwFlags & WINEVENT_INCONTEXT) {
    // In-context hooks run inside other processes, which a simulation cannot load code into.
    SetLastError(ERROR_HOOK_NEEDS_HMOD);
    return nullptr;
  }
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  auto handle = reinterpret_cast<HWINEVENTHOOK>(w.next_hook++);
  w.hooks.push_back(
      sim::Hook{handle, me.id, me.pid, eventMin, eventMax, pfnWinEventProc, idProcess, idThread, dwFlags});
  return handle;
}

BOOL UnhookWinEvent(HWINEVENTHOOK hWinEventHook) {
  if (sim::enter("UnhookWinEvent", sim::arg(hWinEventHook))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  DWORD me = sim::self(w).id;
  auto removed =
      std::erase_if(w.hooks, [&](const sim::Hook& h) { return h.handle == hWinEventHook && h.thread == me; });
  if (removed == 0) {
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
  }
  // Callbacks already queued for this hook are not made any more.
  std::erase_if(sim::self(w).events, [&](const sim::WinEventCall& c) { return c.hook == hWinEventHook; });
  return TRUE;
}

}  // namespace quorbin::os
