#pragma once
// The region a simulated window owns (SetWindowRgn), as the rectangles that make it up.
#include <optional>
#include <vector>

#include "os/win32/types.hpp"

namespace quorbin::host::bridge {

// [left, top, right, bottom] rectangles in window coordinates, band by band from the top; none
// when the window owns no region (all of it is shown).
std::optional<std::vector<std::vector<os::LONG>>> window_region_rects(os::HWND hwnd);

}  // namespace quorbin::host::bridge
