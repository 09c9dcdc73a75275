#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

HWINEVENTHOOK SetWinEventHook(DWORD eventMin, DWORD eventMax, HMODULE hmodWinEventProc, WINEVENTPROC pfnWinEventProc,
                              DWORD idProcess, DWORD idThread, DWORD dwFlags) {
  return cast<HWINEVENTHOOK>(::SetWinEventHook(eventMin, eventMax, cast<::HMODULE>(hmodWinEventProc),
                                               cast<::WINEVENTPROC>(pfnWinEventProc), idProcess, idThread, dwFlags));
}
BOOL UnhookWinEvent(HWINEVENTHOOK hWinEventHook) { return ::UnhookWinEvent(cast<::HWINEVENTHOOK>(hWinEventHook)); }

}  // namespace quorbin::os
