#pragma once
// Conversion between UTF-16 and multi-byte text: UTF-8, and the system's ANSI code page, in
// which CF_TEXT is kept (Windows-1252 on the simulated system).
#include "os/win32/types.hpp"

namespace quorbin::os {

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

inline constexpr DWORD MB_PRECOMPOSED = 0x00000001;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x00000080;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x00000400;

// Both return the number of units written, or with a zero output size the number needed; 0 on
// failure. A length of -1 means a NUL-terminated input, whose terminator is converted too.
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, const char* lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar, char* lpMultiByteStr,
                        int cbMultiByte, const char* lpDefaultChar, BOOL* lpUsedDefaultChar);

}  // namespace quorbin::os
