#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

LSTATUS RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD Reserved, LPWSTR lpClass, DWORD dwOptions,
                        REGSAM samDesired, const SECURITY_ATTRIBUTES* lpSecurityAttributes, PHKEY phkResult,
                        LPDWORD lpdwDisposition) {
  // Windows declares the attributes non-const but only reads them.
  auto* attributes = const_cast<SECURITY_ATTRIBUTES*>(lpSecurityAttributes);
  return ::RegCreateKeyExW(cast<::HKEY>(hKey), win::wide(lpSubKey), Reserved, win::wide(lpClass), dwOptions,
                           samDesired, cast<::LPSECURITY_ATTRIBUTES>(attributes), cast<::PHKEY>(phkResult),
                           cast<::LPDWORD>(lpdwDisposition));
}
LSTATUS RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult) {
  return ::RegOpenKeyExW(cast<::HKEY>(hKey), win::wide(lpSubKey), ulOptions, samDesired, cast<::PHKEY>(phkResult));
}
LSTATUS RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                       DWORD cbData) {
  return ::RegSetValueExW(cast<::HKEY>(hKey), win::wide(lpValueName), Reserved, dwType, lpData, cbData);
}
LSTATUS RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData) {
  return ::RegQueryValueExW(cast<::HKEY>(hKey), win::wide(lpValueName), cast<::LPDWORD>(lpReserved),
                            cast<::LPDWORD>(lpType), lpData, cast<::LPDWORD>(lpcbData));
}
LSTATUS RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
  return ::RegDeleteValueW(cast<::HKEY>(hKey), win::wide(lpValueName));
}
LSTATUS RegCloseKey(HKEY hKey) { return ::RegCloseKey(cast<::HKEY>(hKey)); }

}  // namespace quorbin::os
