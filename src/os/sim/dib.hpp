#pragma once
// Packed DIBs (a bitmap header, its colour masks and colour table, then the pixel rows) as the
// clipboard's CF_DIB and CF_DIBV5 hold them.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorbin::os::sim {

// The same bitmap behind a BITMAPV5HEADER (sRGB colour space); none when the block is not a DIB.
std::optional<std::vector<std::uint8_t>> dib_to_dibv5(std::span<const std::uint8_t> dib);
// The same bitmap behind a BITMAPINFOHEADER; colour masks follow it when the pixels use them.
std::optional<std::vector<std::uint8_t>> dibv5_to_dib(std::span<const std::uint8_t> dib);

}  // namespace quorbin::os::sim
