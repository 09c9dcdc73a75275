#include "os/win/native.hpp"

#include <cstdarg>

namespace quorbin::os {

DWORD GetLastError() { return ::GetLastError(); }
void SetLastError(DWORD dwErrCode) { ::SetLastError(dwErrCode); }

DWORD FormatMessageW(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId, LPWSTR lpBuffer,
                     DWORD nSize, void* Arguments) {
  return ::FormatMessageW(dwFlags, lpSource, dwMessageId, dwLanguageId, win::wide(lpBuffer), nSize,
                          static_cast<va_list*>(Arguments));
}

}  // namespace quorbin::os
