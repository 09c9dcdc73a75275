#pragma once
// Unpacking of DIB pixel rows into an Image, once the header has been parsed.
#include <string_view>

#include "image/dib_header.hpp"
#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::image::dib {

// `pixels` runs from the first stored row to the end of the data.
Result<Image> decode_pixels(const Header& header, std::string_view pixels);

}  // namespace quorbin::image::dib
