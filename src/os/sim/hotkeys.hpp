#pragma once
// Registered hot keys (lock held).
#include <optional>

#include "os/sim/world.hpp"

namespace quorbin::os::sim {

struct Delivery;

// Posts WM_HOTKEY to whoever registered the combination; none when nobody did.
std::optional<Delivery> fire_hotkey(World& w, UINT modifiers, UINT vk);
void drop_window_hotkeys(World& w, HWND hwnd);
void drop_thread_hotkeys(World& w, DWORD thread);

}  // namespace quorbin::os::sim
