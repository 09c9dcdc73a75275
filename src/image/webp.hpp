#pragma once
// WebP through libwebp: still images of either kind decoded, lossless encoding.
#include <string>
#include <string_view>

#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::image {

// RGBA when the file carries alpha, RGB otherwise. Animations are refused.
Result<Image> decode_webp(std::string_view bytes);

// A lossless WebP file. Gray images are written as RGB (WebP has no gray form); colours under
// fully transparent pixels are kept as they are.
Result<std::string> encode_webp_lossless(const Image& image);

}  // namespace quorbin::image
