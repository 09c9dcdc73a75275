#include "host/hotkey.hpp"

#include <array>
#include <utility>

#include "os/win32/hotkey.hpp"
#include "os/win32/input.hpp"

namespace quorbin::host {
namespace {

// Key code → virtual key for the keys that are not a run of letters, digits or function keys.
constexpr std::array<std::pair<std::uint8_t, os::UINT>, 20> kSingleKeys{{
    {0, 0xC0},   // Backquote: VK_OEM_3
    {1, 0xDC},   // Backslash: VK_OEM_5
    {2, 0xDB},   // BracketLeft: VK_OEM_4
    {3, 0xDD},   // BracketRight: VK_OEM_6
    {4, 0xBC},   // Comma: VK_OEM_COMMA
    {15, 0xBB},  // Equal: VK_OEM_PLUS
    {45, 0xBD},  // Minus: VK_OEM_MINUS
    {46, 0xBE},  // Period: VK_OEM_PERIOD
    {47, 0xDE},  // Quote: VK_OEM_7
    {48, 0xBA},  // Semicolon: VK_OEM_1
    {49, 0xBF},  // Slash: VK_OEM_2
    {52, 0x08},  // Backspace
    {57, 0x0D},  // Enter
    {62, 0x20},  // Space
    {63, 0x09},  // Tab
    {72, 0x2E},  // Delete
    {79, 0x28},  // ArrowDown
    {80, 0x25},  // ArrowLeft
    {81, 0x27},  // ArrowRight
    {82, 0x26},  // ArrowUp
}};
constexpr std::pair<std::uint8_t, os::UINT> kEscape{114, 0x1B};

std::optional<os::UINT> virtual_key(std::uint8_t key) {
  if (key >= 5 && key <= 14) return os::UINT{'0'} + (key - 5);
  if (key >= 19 && key <= 44) return os::UINT{'A'} + (key - 19);
  if (key >= 160 && key <= 171) return os::UINT{0x70} + (key - 160);  // VK_F1 …
  if (key == kEscape.first) return kEscape.second;
  for (auto [code, vk] : kSingleKeys)
    if (code == key) return vk;
  return std::nullopt;
}

}  // namespace

std::optional<Win32HotKey> to_win32(const HotKey& hotkey) {
  auto vk = virtual_key(hotkey.key);
  if (!vk) return std::nullopt;
  os::UINT modifiers = 0;
  if (hotkey.modifiers & MOD_ALT) modifiers |= os::MOD_ALT;
  if (hotkey.modifiers & MOD_CONTROL) modifiers |= os::MOD_CONTROL;
  if (hotkey.modifiers & MOD_SHIFT) modifiers |= os::MOD_SHIFT;
  if (hotkey.modifiers & (MOD_SUPER | MOD_META)) modifiers |= os::MOD_WIN;
  return Win32HotKey{modifiers, *vk};
}

}  // namespace quorbin::host
