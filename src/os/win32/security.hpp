#pragma once
// Thread tokens and data protection: the anonymous token under which the clipboard is closed,
// and DPAPI, which seals a secret so that only the same user can open it again.
#include "os/win32/types.hpp"

namespace quorbin::os {

// The calling thread's pseudo-handle, (HANDLE)-2: it always names the thread that uses it and
// needs no closing.
HANDLE GetCurrentThread();

// Lets the thread run under the anonymous logon's token until RevertToSelf.
BOOL ImpersonateAnonymousToken(HANDLE ThreadHandle);
// Ends the calling thread's impersonation; succeeds also when there was none.
BOOL RevertToSelf();

struct DATA_BLOB {
  DWORD cbData;
  BYTE* pbData;
};

struct CRYPTPROTECT_PROMPTSTRUCT {
  DWORD cbSize;
  DWORD dwPromptFlags;
  HWND hwndApp;
  LPCWSTR szPrompt;
};

inline constexpr DWORD CRYPTPROTECT_UI_FORBIDDEN = 0x1;

// Seals pDataIn for the current user, binding the optional entropy and storing the description
// in the blob. pDataOut->pbData is allocated with LocalAlloc; the caller frees it with LocalFree.
BOOL CryptProtectData(DATA_BLOB* pDataIn, LPCWSTR szDataDescr, DATA_BLOB* pOptionalEntropy, LPVOID pvReserved,
                      CRYPTPROTECT_PROMPTSTRUCT* pPromptStruct, DWORD dwFlags, DATA_BLOB* pDataOut);
// Opens a blob sealed for the current user with the same entropy. The data, and the description
// when ppszDataDescr is given, are allocated with LocalAlloc. A blob of another user fails with
// NTE_BAD_KEY_STATE; a damaged blob or other entropy with ERROR_INVALID_DATA.
BOOL CryptUnprotectData(DATA_BLOB* pDataIn, LPWSTR* ppszDataDescr, DATA_BLOB* pOptionalEntropy, LPVOID pvReserved,
                        CRYPTPROTECT_PROMPTSTRUCT* pPromptStruct, DWORD dwFlags, DATA_BLOB* pDataOut);

}  // namespace quorbin::os
