#pragma once
// The notification window's mouse-sensitive area: the union of its toasts' rounded rectangles,
// so clicks on the transparent rest of the window reach the windows below.
#include <span>

#include "commands/card_rect.hpp"
#include "os/win32/types.hpp"

namespace quorbin::commands {

inline constexpr double HIT_REGION_CORNER = 24;

// One toast in physical pixels, widened by a pixel on every side.
struct PhysicalRect {
  int left;
  int top;
  int right;
  int bottom;
  bool operator==(const PhysicalRect&) const = default;
};

// Rounds half away from zero and clamps to the int range; not-a-number gives 0.
int to_physical(double logical);
PhysicalRect physical_rect(const CardRect& rect, double scale);
// The corner ellipse's width and height.
int corner_ellipse(double scale);

// An empty list, or rectangles of which no region could be made, removes the window's region.
// True when the window got a region. Failures are dropped: the page has nothing to do about them.
bool apply_hit_region(os::HWND window, std::span<const CardRect> rects, double scale);

}  // namespace quorbin::commands
