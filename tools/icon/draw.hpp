#pragma once
// The application icon, drawn from shapes: a clipboard (a sky-blue board, a navy clip with a light
// rim at its top edge) holding a sheet with rows of text, the first row in the accent colour.
#include <cstdint>

#include "image/image.hpp"

namespace quorbin::tools {

// An 8-bit RGBA image `size` pixels square, anti-aliased at that size.
image::Image draw_icon(std::uint32_t size);

}  // namespace quorbin::tools
