#pragma once
// A system-wide shortcut as the program names it: modifier bits and a physical key code of its
// own numbering, and the id made of both. The global-shortcut plugin turns it into the
// Windows modifiers and virtual key that RegisterHotKey takes.
#include <cstdint>
#include <optional>

#include "os/win32/types.hpp"

namespace quorbin::host {

inline constexpr std::uint32_t MOD_ALT = 0x1;
inline constexpr std::uint32_t MOD_CONTROL = 0x8;
inline constexpr std::uint32_t MOD_META = 0x40;
inline constexpr std::uint32_t MOD_SHIFT = 0x200;
inline constexpr std::uint32_t MOD_SUPER = 0x2000;

inline constexpr std::uint8_t KEY_NONE = 215;

struct HotKey {
  std::uint32_t modifiers = 0;
  std::uint8_t key = KEY_NONE;
  std::uint32_t id = 0;
  bool operator==(const HotKey&) const = default;
};

enum class ShortcutState { Pressed, Released };

struct Win32HotKey {
  os::UINT modifiers = 0;  // MOD_* of the Windows API
  os::UINT vk = 0;
};

// The Windows combination of `hotkey`; none for a key code outside the program's key table.
std::optional<Win32HotKey> to_win32(const HotKey& hotkey);

}  // namespace quorbin::host
