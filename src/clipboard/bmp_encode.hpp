#pragma once
// Images written back to the clipboard travel as Windows bitmaps: a BMP file in memory, whose
// info header and pixel rows form the DIB that the clipboard formats carry.
#include <cstddef>
#include <string>

#include "image/image.hpp"
#include "util/error.hpp"

namespace quorbin::clipboard {

inline constexpr std::size_t BMP_FILE_HEADER_SIZE = 14;

// The pixel size of images without alpha: 24 bits is the smallest file; 32 bits (the fourth byte
// 0) is the screen's own pixel, which a bitmap made from the file takes over without repacking.
enum class OpaqueDepth { Bits24, Bits32 };

// An uncompressed bottom-up BMP file (BITMAPINFOHEADER, BI_RGB): `opaque` for images without
// alpha, 32 bits with the alpha in each pixel's fourth byte for images with it.
Result<std::string> encode_bmp(const image::Image& image, OpaqueDepth opaque = OpaqueDepth::Bits24);

// The image in 8-bit RGB; an alpha channel is dropped.
image::Image to_rgb8(const image::Image& image);

}  // namespace quorbin::clipboard
