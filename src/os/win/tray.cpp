#include "os/win/native.hpp"

#include <shellapi.h>

namespace quorbin::os {

using win::cast;

BOOL Shell_NotifyIconW(DWORD dwMessage, PNOTIFYICONDATAW lpData) {
  return ::Shell_NotifyIconW(dwMessage, cast<::PNOTIFYICONDATAW>(lpData));
}

HICON CreateIconIndirect(PICONINFO piconinfo) { return cast<HICON>(::CreateIconIndirect(cast<::PICONINFO>(piconinfo))); }
BOOL DestroyIcon(HICON hIcon) { return ::DestroyIcon(cast<::HICON>(hIcon)); }

}  // namespace quorbin::os
