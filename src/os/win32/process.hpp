#pragma once
// Processes, threads and modules: who owns a window, and the image a process runs.
#include "os/win32/types.hpp"

namespace quorbin::os {

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(LONG_PTR{-1});

inline constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
inline constexpr DWORD PROCESS_QUERY_LIMITED_INFORMATION = 0x1000;

// Flag of QueryFullProcessImageNameW: the path in the native form.
inline constexpr DWORD PROCESS_NAME_NATIVE = 0x00000001;

DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();
// Answers the window's thread id (0 for an invalid window) and stores its process id.
DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId);

HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId);
// lpdwSize: the buffer's size in characters on entry, the path's length without NUL on return.
BOOL QueryFullProcessImageNameW(HANDLE hProcess, DWORD dwFlags, LPWSTR lpExeName, DWORD* lpdwSize);
BOOL CloseHandle(HANDLE hObject);

// NULL names the program's own executable.
HMODULE GetModuleHandleW(LPCWSTR lpModuleName);

// Sleeps on the clock seam; Sleep(0) gives up the rest of the time slice.
void Sleep(DWORD dwMilliseconds);

}  // namespace quorbin::os
