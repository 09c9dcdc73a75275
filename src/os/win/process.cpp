#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

DWORD GetCurrentThreadId() { return ::GetCurrentThreadId(); }
DWORD GetCurrentProcessId() { return ::GetCurrentProcessId(); }
DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId) {
  return ::GetWindowThreadProcessId(cast<::HWND>(hWnd), cast<::LPDWORD>(lpdwProcessId));
}

HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId) {
  return ::OpenProcess(dwDesiredAccess, bInheritHandle, dwProcessId);
}
BOOL QueryFullProcessImageNameW(HANDLE hProcess, DWORD dwFlags, LPWSTR lpExeName, DWORD* lpdwSize) {
  return ::QueryFullProcessImageNameW(hProcess, dwFlags, win::wide(lpExeName), cast<::PDWORD>(lpdwSize));
}
BOOL CloseHandle(HANDLE hObject) { return ::CloseHandle(hObject); }

HMODULE GetModuleHandleW(LPCWSTR lpModuleName) { return cast<HMODULE>(::GetModuleHandleW(win::wide(lpModuleName))); }

void Sleep(DWORD dwMilliseconds) { ::Sleep(dwMilliseconds); }

}  // namespace quorbin::os
