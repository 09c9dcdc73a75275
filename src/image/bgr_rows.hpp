#pragma once
// The byte order conversions between our RGB images and the B, G, R, A/X pixels of Windows
// bitmaps, for rows of many thousand pixels: SSSE3 shuffles four pixels at a time where the
// processor has it, the portable forms a pixel at a time elsewhere.
#include <cstddef>
#include <cstdint>

namespace quorbin::image::bgr_rows {

// `pixels` R, G, B triples as B, G, R, 0 quads.
void rgb_to_bgrx(const std::uint8_t* rgb, std::uint8_t* bgrx, std::size_t pixels);
// `pixels` R, G, B triples as B, G, R triples, or back.
void swap_red_blue_triples(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels);
// `pixels` four-byte pixels with their first and third bytes traded: R, G, B, A as B, G, R, A,
// or back.
void swap_red_blue_quads(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels);
// `pixels` B, G, R, A quads as R, G, B triples; answers the OR of all quads as little-endian
// words, so a caller sees whether any pixel had a fourth byte set.
std::uint32_t bgrx_to_rgb(const std::uint8_t* bgrx, std::uint8_t* rgb, std::size_t pixels);

}  // namespace quorbin::image::bgr_rows
