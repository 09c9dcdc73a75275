#pragma once
// What the system says about itself: its version and the user's locale.
#include "os/win32/types.hpp"

namespace quorbin::os {

using NTSTATUS = LONG;
inline constexpr NTSTATUS STATUS_SUCCESS = 0;
inline constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000Du);

inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
};

// The true version, whatever the executable's manifest declares (GetVersionExW answers the
// manifested one). STATUS_INVALID_PARAMETER unless dwOSVersionInfoSize is sizeof(OSVERSIONINFOW).
NTSTATUS RtlGetVersion(OSVERSIONINFOW* lpVersionInformation);

// Characters of the longest locale name, its NUL included.
inline constexpr int LOCALE_NAME_MAX_LENGTH = 85;

// The user's locale as a BCP-47 name ("en-US"). Answers the characters written, the NUL included,
// or 0 with ERROR_INSUFFICIENT_BUFFER when cchLocaleName is too small.
int GetUserDefaultLocaleName(LPWSTR lpLocaleName, int cchLocaleName);

}  // namespace quorbin::os
