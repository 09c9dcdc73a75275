#include "commands/hit_region.hpp"

#include <cmath>
#include <limits>

#include "os/win32/gdi.hpp"
#include "os/win32/window.hpp"

namespace quorbin::commands {

int to_physical(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::round(value);
  if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

namespace {

// Widening by a pixel must not wrap around at the ends of the int range.
int widened(double logical, int by) {
  long long value = static_cast<long long>(to_physical(logical)) + by;
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace

PhysicalRect physical_rect(const CardRect& r, double s) {
  return {widened(r.x * s, -1), widened(r.y * s, -1), widened((r.x + r.w) * s, 1), widened((r.y + r.h) * s, 1)};
}

int corner_ellipse(double scale) { return widened(HIT_REGION_CORNER * scale, 2); }

bool apply_hit_region(os::HWND window, std::span<const CardRect> rects, double scale) {
  const int corner = corner_ellipse(scale);
  os::HRGN combined = nullptr;
  for (const auto& rect : rects) {
    auto p = physical_rect(rect, scale);
    os::HRGN region = os::CreateRoundRectRgn(p.left, p.top, p.right, p.bottom, corner, corner);
    if (region == nullptr) continue;
    if (combined == nullptr) {
      combined = region;
      continue;
    }
    os::CombineRgn(combined, combined, region, os::RGN_OR);
    os::DeleteObject(region);
  }
  // On success the system owns the region.
  if (os::SetWindowRgn(window, combined, os::TRUE) != 0) return combined != nullptr;
  if (combined != nullptr) os::DeleteObject(combined);
  return false;
}

}  // namespace quorbin::commands
