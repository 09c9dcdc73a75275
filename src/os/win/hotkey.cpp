#include "os/win/native.hpp"

namespace quorbin::os {

BOOL RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk) {
  return ::RegisterHotKey(win::cast<::HWND>(hWnd), id, fsModifiers, vk);
}
BOOL UnregisterHotKey(HWND hWnd, int id) { return ::UnregisterHotKey(win::cast<::HWND>(hWnd), id); }

}  // namespace quorbin::os
