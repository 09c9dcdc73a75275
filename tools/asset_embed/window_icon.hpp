#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "util/error.hpp"

namespace quorbin::tools {

// The default window icon: the 256-pixel application icon (PNG, 8-bit RGBA) averaged down to
// 32 × 32, as RGBA rows from the top.
Result<std::vector<std::uint8_t>> default_window_icon(std::string_view icon_png);

}  // namespace quorbin::tools
