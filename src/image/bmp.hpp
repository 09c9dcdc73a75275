#pragma once
// Windows bitmaps, our own decoder: BITMAPINFOHEADER and its V4 and V5 forms; 1, 4 and 8 bits
// through a colour table, 16, 24 and 32 bits; BI_RGB and BI_BITFIELDS; bottom-up and top-down.
//
// Colour-table images come out as RGB. 16- and 32-bit images come out as RGBA when they have
// an alpha channel (a V4/V5 alpha mask, or the fourth byte of a 32-bit BI_RGB pixel) that is not
// zero everywhere: most programs leave that byte zero, and such a picture is meant opaque.
#include <string_view>

#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::image {

// A BMP file: the 14-byte "BM" file header, whose offset locates the pixels, then the DIB.
Result<Image> decode_bmp(std::string_view bytes);

// A packed DIB as the clipboard carries it (CF_DIB, CF_DIBV5): the info header, the colour
// masks and table, then the pixel rows at once.
Result<Image> decode_dib(std::string_view bytes);

}  // namespace quorbin::image
