#pragma once
// A direct reader for the plain PNG files that our own encoder writes: 8 bits per sample, no
// palette, no interlacing, rows filtered with None or Up. It inflates each row straight into the
// final image and undoes the Up filter sixteen bytes at a time, where libpng goes byte by byte.
// Every chunk's CRC and the stream's checksum are still verified.
#include <optional>
#include <string_view>

#include "image/image.hpp"

namespace quorbin::image {

// The image, or none for anything this reader does not take on (another colour type or depth,
// interlacing, transparency or gamma chunks, other filters) and for any damage: the caller then
// decodes with libpng, which gives the full treatment and the error texts.
std::optional<Image> decode_plain_png(std::string_view bytes);

}  // namespace quorbin::image
