#pragma once
// PNG through libpng's simplified interface, 8 bits per sample.
#include <string>
#include <string_view>

#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::image {

// Palette images come out as RGB or RGBA (with transparency), 16-bit samples are reduced to 8.
Result<Image> decode_png(std::string_view bytes);

// Encodes in the image's own colour type.
Result<std::string> encode_png(const Image& image);

}  // namespace quorbin::image
