#pragma once
// Decoding of the four accepted encoded forms, recognised by their leading bytes.
#include <optional>
#include <string_view>

#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::image {

enum class ImageFormat { Png, Jpeg, Webp, Bmp };

// The format whose signature `bytes` starts with, or none (GIF, SVG, text, too short …).
std::optional<ImageFormat> detect_format(std::string_view bytes);

// Decodes PNG, JPEG, WebP or a BMP file (with its "BM" header), by signature.
Result<Image> decode(std::string_view bytes);

}  // namespace quorbin::image
