#include "host/bridge/window_region.hpp"

#include "os/sim/desktop.hpp"
#include "os/sim/gdi_objects.hpp"

namespace quorbin::host::bridge {

std::optional<std::vector<std::vector<os::LONG>>> window_region_rects(os::HWND hwnd) {
  os::HRGN region = os::sim::Desktop().window_region(hwnd);
  if (!region) return std::nullopt;
  auto shape = os::sim::gdi::find_region(region);
  if (!shape) return std::nullopt;
  std::vector<std::vector<os::LONG>> rects;
  for (const auto& band : shape->bands())
    for (const auto& span : band.spans) rects.push_back({span.left, band.top, span.right, band.bottom});
  return rects;
}

}  // namespace quorbin::host::bridge
