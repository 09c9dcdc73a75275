#pragma once
// System-wide hot keys.
#include "os/win32/types.hpp"

namespace quorbin::os {

inline constexpr UINT MOD_ALT = 0x0001;
inline constexpr UINT MOD_CONTROL = 0x0002;
inline constexpr UINT MOD_SHIFT = 0x0004;
inline constexpr UINT MOD_WIN = 0x0008;
inline constexpr UINT MOD_NOREPEAT = 0x4000;

// A NULL window registers a thread hot key: WM_HOTKEY arrives as a thread message. A combination
// that is registered already, by anyone, fails with ERROR_HOTKEY_ALREADY_REGISTERED.
BOOL RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk);
BOOL UnregisterHotKey(HWND hWnd, int id);

}  // namespace quorbin::os
