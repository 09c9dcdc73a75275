#pragma once
// Resampling by area averaging: each target pixel is the mean of the source area under it,
// weighted by how much of each source pixel that area covers. Works both ways (shrinking and
// enlarging), in one pass over the source, keeping the pixel format.
#include <cstdint>

#include "image/image.hpp"

namespace quorbin::image {

// `source` must not be empty, and both target sides must be at least 1 (else crash). The sums
// are exact integers, so a target pixel that covers whole source pixels gets their mean rounded
// to the nearest value (halves up).
Image resize_area(const Image& source, std::uint32_t width, std::uint32_t height);

}  // namespace quorbin::image
