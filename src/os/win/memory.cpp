#include "os/win/native.hpp"

namespace quorbin::os {

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) { return ::GlobalAlloc(uFlags, dwBytes); }
LPVOID GlobalLock(HGLOBAL hMem) { return ::GlobalLock(hMem); }
BOOL GlobalUnlock(HGLOBAL hMem) { return ::GlobalUnlock(hMem); }
SIZE_T GlobalSize(HGLOBAL hMem) { return ::GlobalSize(hMem); }
HGLOBAL GlobalFree(HGLOBAL hMem) { return ::GlobalFree(hMem); }

HLOCAL LocalAlloc(UINT uFlags, SIZE_T uBytes) { return ::LocalAlloc(uFlags, uBytes); }
HLOCAL LocalFree(HLOCAL hMem) { return ::LocalFree(hMem); }

}  // namespace quorbin::os
