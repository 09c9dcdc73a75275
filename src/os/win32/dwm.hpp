#pragma once
// Desktop Window Manager attributes of a window (dark frame, title-bar colours).
#include "os/win32/types.hpp"

namespace quorbin::os {

// 0x00BBGGRR.
using COLORREF = DWORD;

// A BOOL: TRUE draws the window's frame in the dark theme.
inline constexpr DWORD DWMWA_USE_IMMERSIVE_DARK_MODE = 20;
inline constexpr DWORD DWMWA_BORDER_COLOR = 34;
inline constexpr DWORD DWMWA_CAPTION_COLOR = 35;
inline constexpr DWORD DWMWA_TEXT_COLOR = 36;

inline constexpr HRESULT E_HANDLE = static_cast<HRESULT>(0x80070006u);

// S_OK, E_HANDLE for an invalid window, E_INVALIDARG for an unknown attribute or a value of the
// wrong size.
HRESULT DwmSetWindowAttribute(HWND hwnd, DWORD dwAttribute, LPCVOID pvAttribute, DWORD cbAttribute);

}  // namespace quorbin::os
