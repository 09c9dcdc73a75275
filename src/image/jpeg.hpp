#pragma once
// JPEG decoding through libjpeg(-turbo): grayscale files come out as Gray8, the rest as RGB.
#include <string_view>

#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::image {

Result<Image> decode_jpeg(std::string_view bytes);

}  // namespace quorbin::image
