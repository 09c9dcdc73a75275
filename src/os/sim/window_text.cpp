// The title of a window: SetWindowTextW, GetWindowTextW and GetWindowTextLengthW.
#include <fmt/format.h>

#include <algorithm>

#include "os/sim/journal.hpp"
#include "os/sim/text.hpp"
#include "os/sim/world.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os {

BOOL SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  if (sim::enter("SetWindowTextW", fmt::format("{}, {}", sim::arg(hWnd), sim::quoted(lpString)))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return FALSE;
  win->title = sim::wide(lpString);
  return TRUE;
}

int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  if (sim::enter("GetWindowTextW", fmt::format("{}, {}", sim::arg(hWnd), nMaxCount))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return 0;
  if (!lpString || nMaxCount <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto copied = std::min(win->title.size(), static_cast<std::size_t>(nMaxCount - 1));
  std::copy_n(win->title.begin(), copied, lpString);
  lpString[copied] = u'\0';
  SetLastError(ERROR_SUCCESS);
  return static_cast<int>(copied);
}

int GetWindowTextLengthW(HWND hWnd) {
  if (sim::enter("GetWindowTextLengthW", sim::arg(hWnd))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return 0;
  SetLastError(ERROR_SUCCESS);
  return static_cast<int>(win->title.size());
}

}  // namespace quorbin::os
