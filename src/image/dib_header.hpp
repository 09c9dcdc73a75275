#pragma once
// The parsed info header of a DIB, with every size already checked against the data.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::image::dib {

inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr std::uint32_t BI_BITFIELDS = 3;

// Little-endian reads; callers have checked that the bytes are there.
std::uint16_t read_u16(std::string_view bytes, std::size_t at);
std::uint32_t read_u32(std::string_view bytes, std::size_t at);

struct Masks {
  std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool top_down = false;
  std::uint16_t bit_count = 0;
  // For 16 and 32 bits: where each channel lies in a pixel (BI_RGB gets the implied layout).
  Masks masks;
  // For 1, 4 and 8 bits: the colour table, 4 bytes (B, G, R, unused) per entry.
  std::string_view color_table;
  // Bytes from the start of the DIB to the end of the masks and the colour table.
  std::size_t headers_end = 0;
  // Bytes of one pixel row including its padding to 4 bytes.
  std::size_t stride = 0;
};

// Parses the info header at the start of `dib`, refusing unsupported forms and sizes that do not
// fit the data.
Result<Header> parse_header(std::string_view dib);

}  // namespace quorbin::image::dib
