// Injected keyboard input and its translation into characters.
#include "os/win32/input.hpp"

#include <fmt/format.h>

#include "os/sim/journal.hpp"
#include "os/sim/keyboard.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

std::string key_arg(const KEYBDINPUT& k) {
  return fmt::format("{:#x}{}", k.wVk, (k.dwFlags & KEYEVENTF_KEYUP) ? " up" : " down");
}

std::string inputs_arg(UINT count, const INPUT* inputs, int size) {
  if (!inputs || size != static_cast<int>(sizeof(INPUT))) return fmt::format("{}, {}", count, size);
  std::string keys;
  for (UINT i = 0; i < count; ++i) {
    keys += i ? "; " : "";
    keys += inputs[i].type == INPUT_KEYBOARD ? key_arg(inputs[i].ki) : fmt::format("type {}", inputs[i].type);
  }
  return fmt::format("{}, [{}], {}", count, keys, size);
}

// Scan-code and Unicode key events are not simulated.
bool simulated(const INPUT& input) {
  return input.type == INPUT_KEYBOARD && !(input.ki.dwFlags & (KEYEVENTF_UNICODE | KEYEVENTF_SCANCODE));
}

void feed_from_caller(const KEYBDINPUT& k) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  feed_key(w, k.wVk, (k.dwFlags & KEYEVENTF_KEYUP) != 0, (k.dwFlags & KEYEVENTF_EXTENDEDKEY) != 0, self(w).pid);
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

UINT SendInput(UINT cInputs, INPUT* pInputs, int cbSize) {
  if (sim::enter("SendInput", sim::inputs_arg(cInputs, pInputs, cbSize))) return 0;
  if (cbSize != static_cast<int>(sizeof(INPUT))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!pInputs && cInputs) {
    SetLastError(ERROR_NOACCESS);
    return 0;
  }
  for (UINT i = 0; i < cInputs; ++i) {
    if (!sim::simulated(pInputs[i])) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return i;
    }
    sim::feed_from_caller(pInputs[i].ki);
  }
  return cInputs;
}

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR dwExtraInfo) {
  KEYBDINPUT key{bVk, bScan, dwFlags, 0, dwExtraInfo};
  if (sim::enter("keybd_event", sim::key_arg(key))) return;
  if (dwFlags & (KEYEVENTF_UNICODE | KEYEVENTF_SCANCODE)) return;
  sim::feed_from_caller(key);
}

SHORT GetAsyncKeyState(int vKey) {
  if (sim::enter("GetAsyncKeyState", fmt::format("{:#x}", vKey))) return 0;
  if (vKey < 0 || vKey > 255) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return w.keys[static_cast<std::size_t>(vKey)] ? static_cast<SHORT>(0x8000) : SHORT{0};
}

BOOL TranslateMessage(const MSG* lpMsg) {
  if (sim::enter("TranslateMessage", lpMsg ? fmt::format("{:#x}", lpMsg->message) : "NULL")) return FALSE;
  if (!lpMsg) return FALSE;
  UINT m = lpMsg->message;
  if (m == WM_KEYUP || m == WM_SYSKEYUP) return TRUE;
  if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  auto vk = static_cast<int>(lpMsg->wParam & 0xFF);
  auto character = sim::character_of(vk, sim::thread_key_down(me, VK_SHIFT));
  if (!character) return TRUE;
  char16_t c = *character;
  // Ctrl with a letter gives its control character; Ctrl with anything else gives none.
  if (sim::thread_key_down(me, VK_CONTROL) && !sim::thread_key_down(me, VK_MENU)) {
    if (vk < 'A' || vk > 'Z') return TRUE;
    c = static_cast<char16_t>(vk - 'A' + 1);
  }
  // The character comes next, ahead of everything already posted.
  MSG ch = *lpMsg;
  ch.message = m == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  ch.wParam = c;
  me.posted.push_front(sim::QueuedMessage{ch, w.next_seq++});
  return TRUE;
}

}  // namespace quorbin::os
