#pragma once
// The byte work of PNG rows that our own reader and writer do themselves: the Up filter both
// ways and the zlib stream's Adler-32, sixteen or 32 bytes at a time where zlib and libpng go byte by byte.
#include <cstddef>
#include <cstdint>

namespace quorbin::image::png_rows {

// The filter types that start each row.
inline constexpr std::uint8_t kFilterNone = 0;
inline constexpr std::uint8_t kFilterUp = 2;

// row[i] += above[i]: undoes the Up filter in place.
void add_row_above(std::uint8_t* row, const std::uint8_t* above, std::size_t n);

// to[i] = row[i] - above[i]: the Up filter.
void subtract_row_above(std::uint8_t* to, const std::uint8_t* row, const std::uint8_t* above, std::size_t n);

// The Adler-32 of the bytes that follow those whose checksum is `adler` (1 for none), as zlib
// defines it, with the widest vectors this processor has.
std::uint32_t adler32(std::uint32_t adler, const std::uint8_t* bytes, std::size_t n);

}  // namespace quorbin::image::png_rows
