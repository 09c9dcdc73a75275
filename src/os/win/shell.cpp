#include "os/win/native.hpp"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace quorbin::os {

using win::cast;

HRESULT SHGetKnownFolderPath(REFKNOWNFOLDERID rfid, DWORD dwFlags, HANDLE hToken, PWSTR* ppszPath) {
  return ::SHGetKnownFolderPath(reinterpret_cast<const ::KNOWNFOLDERID&>(rfid), dwFlags, hToken,
                                cast<::PWSTR*>(ppszPath));
}
void CoTaskMemFree(LPVOID pv) { ::CoTaskMemFree(pv); }

UINT GetWindowsDirectoryW(LPWSTR lpBuffer, UINT uSize) { return ::GetWindowsDirectoryW(win::wide(lpBuffer), uSize); }
DWORD GetEnvironmentVariableW(LPCWSTR lpName, LPWSTR lpBuffer, DWORD nSize) {
  return ::GetEnvironmentVariableW(win::wide(lpName), win::wide(lpBuffer), nSize);
}

HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters, LPCWSTR lpDirectory,
                        INT nShowCmd) {
  return cast<HINSTANCE>(::ShellExecuteW(cast<::HWND>(hwnd), win::wide(lpOperation), win::wide(lpFile),
                                         win::wide(lpParameters), win::wide(lpDirectory), nShowCmd));
}

BOOL CreateProcessW(LPCWSTR lpApplicationName, LPWSTR lpCommandLine, SECURITY_ATTRIBUTES* lpProcessAttributes,
                    SECURITY_ATTRIBUTES* lpThreadAttributes, BOOL bInheritHandles, DWORD dwCreationFlags,
                    LPVOID lpEnvironment, LPCWSTR lpCurrentDirectory, STARTUPINFOW* lpStartupInfo,
                    PROCESS_INFORMATION* lpProcessInformation) {
  return ::CreateProcessW(win::wide(lpApplicationName), win::wide(lpCommandLine),
                          cast<::LPSECURITY_ATTRIBUTES>(lpProcessAttributes),
                          cast<::LPSECURITY_ATTRIBUTES>(lpThreadAttributes), bInheritHandles, dwCreationFlags,
                          lpEnvironment, win::wide(lpCurrentDirectory), cast<::LPSTARTUPINFOW>(lpStartupInfo),
                          cast<::LPPROCESS_INFORMATION>(lpProcessInformation));
}

}  // namespace quorbin::os
