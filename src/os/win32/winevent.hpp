#pragma once
// WinEvent hooks: out-of-context callbacks on system events, delivered on the installing thread.
#include "os/win32/types.hpp"

namespace quorbin::os {

using WINEVENTPROC = void (*)(HWINEVENTHOOK hWinEventHook, DWORD event, HWND hwnd, LONG idObject, LONG idChild,
                              DWORD idEventThread, DWORD dwmsEventTime);

inline constexpr DWORD EVENT_MIN = 0x00000001;
inline constexpr DWORD EVENT_SYSTEM_FOREGROUND = 0x0003;
inline constexpr DWORD EVENT_MAX = 0x7FFFFFFF;

inline constexpr DWORD WINEVENT_OUTOFCONTEXT = 0x0000;
inline constexpr DWORD WINEVENT_SKIPOWNTHREAD = 0x0001;
inline constexpr DWORD WINEVENT_SKIPOWNPROCESS = 0x0002;
inline constexpr DWORD WINEVENT_INCONTEXT = 0x0004;

inline constexpr LONG OBJID_WINDOW = 0;
inline constexpr LONG CHILDID_SELF = 0;

// Only out-of-context hooks exist here. The callback runs inside the installing thread's
// GetMessageW or PeekMessageW. idProcess and idThread 0 watch every process and thread.
HWINEVENTHOOK SetWinEventHook(DWORD eventMin, DWORD eventMax, HMODULE hmodWinEventProc, WINEVENTPROC pfnWinEventProc,
                              DWORD idProcess, DWORD idThread, DWORD dwFlags);
// Only the installing thread may remove its hook.
BOOL UnhookWinEvent(HWINEVENTHOOK hWinEventHook);

}  // namespace quorbin::os
