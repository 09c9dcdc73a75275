// Window regions: a window owns the region SetWindowRgn gives it.
#include <fmt/format.h>

#include "os/sim/failure.hpp"
#include "os/sim/gdi_internal.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/world.hpp"

namespace quorbin::os {

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw) {
  if (sim::enter("SetWindowRgn", fmt::format("{}, {}, {}", sim::arg(hWnd), sim::arg(hRgn), bRedraw))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return 0;
  if (hRgn && !sim::region_is_live(hRgn)) return sim::failed(ERROR_INVALID_HANDLE, 0);
  HRGN previous = win->region;
  win->region = hRgn;
  if (previous && previous != hRgn) sim::delete_region(previous);
  return 1;
}

}  // namespace quorbin::os
