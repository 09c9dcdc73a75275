#pragma once
// The layout of a PNG file: the signature, then chunks of a big-endian length, a four-letter
// type, that many bytes of data and a CRC.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorbin::image::png_chunks {

inline constexpr std::string_view kSignature{"\x89PNG\r\n\x1A\n", 8};

std::uint32_t read_be32(std::string_view bytes, std::size_t at);

// False when a chunk up to IEND claims more bytes than the file has left. libpng allocates a
// chunk's claimed length before it reads it, so a few bytes claiming two gibibytes would have it
// allocate and zero them. Anything else (no signature, a file cut inside a chunk's length or type)
// is left to libpng to refuse.
bool lengths_fit(std::string_view file);

}  // namespace quorbin::image::png_chunks
