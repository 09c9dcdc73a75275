#include "os/win/native.hpp"

namespace quorbin::os {

// ntdll exports RtlGetVersion without an import library entry in every toolchain, so it is
// looked up; it is present on every supported Windows.
NTSTATUS RtlGetVersion(OSVERSIONINFOW* lpVersionInformation) {
  using Fn = LONG(WINAPI*)(::OSVERSIONINFOW*);
  static const auto fn = reinterpret_cast<Fn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  if (!fn) return STATUS_INVALID_PARAMETER;
  return fn(win::cast<::OSVERSIONINFOW*>(lpVersionInformation));
}

int GetUserDefaultLocaleName(LPWSTR lpLocaleName, int cchLocaleName) {
  return ::GetUserDefaultLocaleName(win::wide(lpLocaleName), cchLocaleName);
}

}  // namespace quorbin::os
