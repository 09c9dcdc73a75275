#include "os/sim/keyboard.hpp"

#include <string_view>

#include "os/sim/hotkeys.hpp"
#include "os/win32/hotkey.hpp"
#include "os/win32/input.hpp"

namespace quorbin::os::sim {
namespace {

struct Pair {
  int generic;
  int left;
  int right;
};
constexpr Pair kModifiers[] = {
    {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}, {VK_MENU, VK_LMENU, VK_RMENU}};

// Unshifted and shifted characters of the punctuation keys (VK_OEM_*) and the digit row.
struct Punctuation {
  int vk;
  char16_t plain;
  char16_t shifted;
};
constexpr Punctuation kPunctuation[] = {{0xBA, u';', u':'},  {0xBB, u'=', u'+'}, {0xBC, u',', u'<'}, {0xBD, u'-', u'_'},
                                        {0xBE, u'.', u'>'},  {0xBF, u'/', u'?'}, {0xC0, u'`', u'~'}, {0xDB, u'[', u'{'},
                                        {0xDC, u'\\', u'|'}, {0xDD, u']', u'}'}, {0xDE, u'\'', u'"'}};
constexpr std::u16string_view kShiftedDigits = u")!@#$%^&*(";

const Pair* pair_of(int vk) {
  for (const Pair& p : kModifiers)
    if (p.generic == vk || p.left == vk || p.right == vk) return &p;
  return nullptr;
}

Delivery route_key(World& w, int vk, bool up, bool extended) {
  int key = vk;
  if (const Pair* p = pair_of(vk); p && vk == p->generic) key = extended ? p->right : p->left;
  bool was_down = w.keys[static_cast<std::size_t>(key)];
  w.keys[static_cast<std::size_t>(key)] = !up;
  int generic = generic_key(key);
  if (const Pair* p = pair_of(key)) w.keys[static_cast<std::size_t>(generic)] = w.keys[p->left] || w.keys[p->right];

  if (!up) {
    if (auto fired = fire_hotkey(w, modifiers_down(w.keys, generic), static_cast<UINT>(generic))) return *fired;
  }
  Thread* t = thread_of(w, w.foreground);
  if (!t) return {};
  bool alt = w.keys[VK_MENU];
  bool system = generic == VK_MENU || generic == VK_F10 || (alt && !w.keys[VK_CONTROL]);
  UINT message = up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
  auto lparam = static_cast<LPARAM>(1 | (LPARAM{extended} << 24) | (LPARAM{alt} << 29) | (LPARAM{was_down} << 30) |
                                    (LPARAM{up} << 31));
  HWND target = t->focus ? t->focus : w.foreground;
  return Delivery{t->id, post_input(w, *t, target, message, static_cast<WPARAM>(generic), lparam)};
}

}  // namespace

int generic_key(int vk) {
  const Pair* p = pair_of(vk);
  return p ? p->generic : vk;
}

UINT modifiers_down(const std::array<bool, 256>& keys, int vk) {
  UINT mods = 0;
  if (keys[VK_MENU] && vk != VK_MENU) mods |= MOD_ALT;
  if (keys[VK_CONTROL] && vk != VK_CONTROL) mods |= MOD_CONTROL;
  if (keys[VK_SHIFT] && vk != VK_SHIFT) mods |= MOD_SHIFT;
  if ((keys[VK_LWIN] || keys[VK_RWIN]) && vk != VK_LWIN && vk != VK_RWIN) mods |= MOD_WIN;
  return mods;
}

std::optional<char16_t> character_of(int vk, bool shift) {
  if (vk >= 'A' && vk <= 'Z') return static_cast<char16_t>(shift ? vk : vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : static_cast<char16_t>(vk);
  for (const Punctuation& p : kPunctuation)
    if (p.vk == vk) return shift ? p.shifted : p.plain;
  switch (vk) {
    case VK_SPACE: return u' ';
    case VK_RETURN: return u'\r';
    case VK_TAB: return u'\t';
    case VK_BACK: return u'\b';
    case VK_ESCAPE: return u'\x1B';
    default: return std::nullopt;
  }
}

std::optional<KeyChar> key_of(char16_t character) {
  for (int vk = 0; vk < 256; ++vk)
    for (bool shift : {false, true})
      if (character_of(vk, shift) == character) return KeyChar{vk, shift};
  return std::nullopt;
}

Delivery feed_key(World& w, int vk, bool up, bool extended, DWORD injector) {
  Delivery d = route_key(w, vk, up, extended);
  Thread* receiver = thread(w, d.thread);
  w.last_input_pid = injector ? injector : receiver ? receiver->pid : w.last_input_pid;
  return d;
}

bool calling_thread_key_down(int vk) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  return thread_key_down(self(w), vk);
}

void track_key(Thread& t, const MSG& msg) {
  bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
  if (down || up) t.keys[msg.wParam & 0xFF] = down;
}

bool thread_key_down(const Thread& t, int vk) { return t.keys[static_cast<std::size_t>(vk & 0xFF)]; }

}  // namespace quorbin::os::sim
