#pragma once
// The keyboard: its state, the US layout that turns keys into characters, and the path of a key
// event to hot keys and the foreground thread's input queue (lock held where a World is taken).
#include <optional>

#include "os/sim/queue.hpp"

namespace quorbin::os::sim {

inline constexpr int VK_F10 = 0x79;

// The generic key of a left or right modifier (VK_LCONTROL → VK_CONTROL), else the key itself.
int generic_key(int vk);
// The MOD_* bits of the modifiers that are down, leaving out the key `vk` itself.
UINT modifiers_down(const std::array<bool, 256>& keys, int vk);

// The character a key gives on the US layout, with Shift held or not.
std::optional<char16_t> character_of(int vk, bool shift);
struct KeyChar {
  int vk;
  bool shift;
};
std::optional<KeyChar> key_of(char16_t character);

// Where a queued message went, so that the control API can wait until it has been handled.
struct Delivery {
  DWORD thread = 0;
  std::uint64_t seq = 0;
  bool hotkey = false;
};

// One key event: updates the key state, fires a matching hot key (which then takes the key
// down) or queues the key for the foreground thread's focus window. Input injected by process
// `injector` counts as that process's last input; the user's input (injector 0) counts as the
// input of the process that receives it.
Delivery feed_key(World& w, int vk, bool up, bool extended, DWORD injector);
// The calling thread's view of a key, as of the last input message it took.
bool calling_thread_key_down(int vk);
// A thread took a key message from its input queue: its own view of the key state follows.
void track_key(Thread& t, const MSG& msg);
bool thread_key_down(const Thread& t, int vk);

}  // namespace quorbin::os::sim
