#pragma once
// PNG, 8 bits per sample: decoding through libpng's simplified interface, encoding through the
// full one, which lets us choose the compression settings.
#include <string>
#include <string_view>

#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::image {

// Palette images come out as RGB or RGBA (with transparency), 16-bit samples are reduced to 8.
Result<Image> decode_png(std::string_view bytes);

// Encodes in the image's own colour type, tuned for speed: clipboard images are encoded while the
// capture waits, and screenshots compress well even at a fast setting.
Result<std::string> encode_png(const Image& image);

}  // namespace quorbin::image
