#include "os/win/native.hpp"

#include <dpapi.h>

namespace quorbin::os {

using win::cast;

HANDLE GetCurrentThread() { return ::GetCurrentThread(); }
BOOL ImpersonateAnonymousToken(HANDLE ThreadHandle) { return ::ImpersonateAnonymousToken(ThreadHandle); }
BOOL RevertToSelf() { return ::RevertToSelf(); }

BOOL CryptProtectData(DATA_BLOB* pDataIn, LPCWSTR szDataDescr, DATA_BLOB* pOptionalEntropy, LPVOID pvReserved,
                      CRYPTPROTECT_PROMPTSTRUCT* pPromptStruct, DWORD dwFlags, DATA_BLOB* pDataOut) {
  return ::CryptProtectData(cast<::DATA_BLOB*>(pDataIn), win::wide(szDataDescr), cast<::DATA_BLOB*>(pOptionalEntropy),
                            pvReserved, cast<::CRYPTPROTECT_PROMPTSTRUCT*>(pPromptStruct), dwFlags,
                            cast<::DATA_BLOB*>(pDataOut));
}
BOOL CryptUnprotectData(DATA_BLOB* pDataIn, LPWSTR* ppszDataDescr, DATA_BLOB* pOptionalEntropy, LPVOID pvReserved,
                        CRYPTPROTECT_PROMPTSTRUCT* pPromptStruct, DWORD dwFlags, DATA_BLOB* pDataOut) {
  return ::CryptUnprotectData(cast<::DATA_BLOB*>(pDataIn), cast<::LPWSTR*>(ppszDataDescr),
                              cast<::DATA_BLOB*>(pOptionalEntropy), pvReserved,
                              cast<::CRYPTPROTECT_PROMPTSTRUCT*>(pPromptStruct), dwFlags, cast<::DATA_BLOB*>(pDataOut));
}

}  // namespace quorbin::os
