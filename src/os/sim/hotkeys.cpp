#include "os/sim/hotkeys.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "os/sim/journal.hpp"
#include "os/sim/keyboard.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/hotkey.hpp"

namespace quorbin::os::sim {
namespace {

// The window argument of RegisterHotKey and UnregisterHotKey must be the caller's own.
bool own_window_or_null(World& w, HWND hwnd, const Thread& me) {
  if (!hwnd) return true;
  Window* win = window_or_fail(w, hwnd);
  if (!win) return false;
  if (win->thread != me.id) {
    SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
    return false;
  }
  return true;
}

}  // namespace

std::optional<Delivery> fire_hotkey(World& w, UINT modifiers, UINT vk) {
  auto it = std::find_if(w.hotkeys.begin(), w.hotkeys.end(),
                         [&](const HotKey& h) { return h.modifiers == modifiers && h.vk == vk; });
  if (it == w.hotkeys.end()) return std::nullopt;
  Thread* target = thread(w, it->thread);
  if (!target) return std::nullopt;
  auto lparam = static_cast<LPARAM>(modifiers | (vk << 16));
  return Delivery{target->id, post(w, *target, it->hwnd, WM_HOTKEY, static_cast<WPARAM>(it->id), lparam), true};
}

void drop_window_hotkeys(World& w, HWND hwnd) {
  std::erase_if(w.hotkeys, [&](const HotKey& h) { return h.hwnd == hwnd; });
}

void drop_thread_hotkeys(World& w, DWORD thread) {
  std::erase_if(w.hotkeys, [&](const HotKey& h) { return h.thread == thread; });
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

BOOL RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk) {
  if (sim::enter("RegisterHotKey", fmt::format("{}, {}, {:#x}, {:#x}", sim::arg(hWnd), id, fsModifiers, vk)))
    return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  if (!sim::own_window_or_null(w, hWnd, me)) return FALSE;
  UINT modifiers = fsModifiers & ~MOD_NOREPEAT;
  bool taken = std::any_of(w.hotkeys.begin(), w.hotkeys.end(),
                           [&](const sim::HotKey& h) { return h.modifiers == modifiers && h.vk == vk; });
  if (taken) {
    SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
    return FALSE;
  }
  w.hotkeys.push_back(sim::HotKey{hWnd, me.id, id, modifiers, vk});
  return TRUE;
}

BOOL UnregisterHotKey(HWND hWnd, int id) {
  if (sim::enter("UnregisterHotKey", fmt::format("{}, {}", sim::arg(hWnd), id))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  if (!sim::own_window_or_null(w, hWnd, me)) return FALSE;
  auto it = std::find_if(w.hotkeys.begin(), w.hotkeys.end(),
                         [&](const sim::HotKey& h) { return h.hwnd == hWnd && h.id == id && h.thread == me.id; });
  if (it == w.hotkeys.end()) {
    SetLastError(ERROR_HOTKEY_NOT_REGISTERED);
    return FALSE;
  }
  w.hotkeys.erase(it);
  return TRUE;
}

}  // namespace quorbin::os
