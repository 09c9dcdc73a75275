#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "image/bgr_rows.hpp"
#include "util/cpu.hpp"

namespace quorbin::image::bgr_rows {
namespace {

// Widths around the four-pixel steps and the tail that the vector forms leave to the pixel loop.
constexpr std::size_t kWidths[] = {1, 2, 5, 6, 7, 9, 10, 13, 64, 3841};

std::vector<std::uint8_t> pattern(std::size_t n, unsigned seed) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + seed + i / 11);
  return bytes;
}

TEST(BgrRows, RgbToBgrxSwapsRedAndBlueZeroesTheFourthByteAndStaysInTheRow) {
  for (bool baseline : {false, true}) {
    std::optional<util::BaselineCpuScope> portable;
    if (baseline) portable.emplace();
    for (std::size_t width : kWidths) {
      std::vector<std::uint8_t> rgb = pattern(width * 3, 5);
      // A guard byte after the row catches a store that runs past it.
      std::vector<std::uint8_t> bgrx(width * 4 + 1, 0xEE);
      rgb_to_bgrx(rgb.data(), bgrx.data(), width);
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* quad = &bgrx[x * 4];
        ASSERT_EQ((std::vector<std::uint8_t>{quad, quad + 4}),
                  (std::vector<std::uint8_t>{rgb[3 * x + 2], rgb[3 * x + 1], rgb[3 * x], 0}))
            << "pixel " << x << " of " << width << (baseline ? ", baseline kernels" : "");
      }
      EXPECT_EQ(bgrx.back(), 0xEE) << width;
    }
  }
}

TEST(BgrRows, BgrxToRgbSwapsRedAndBlueAndReportsEveryFourthByte) {
  for (bool baseline : {false, true}) {
    std::optional<util::BaselineCpuScope> portable;
    if (baseline) portable.emplace();
    for (std::size_t width : kWidths) {
      std::vector<std::uint8_t> bgrx = pattern(width * 4, 9);
      for (std::size_t x = 0; x < width; ++x) bgrx[x * 4 + 3] = 0;
      std::vector<std::uint8_t> rgb(width * 3 + 1, 0xEE);
      std::uint32_t seen = bgrx_to_rgb(bgrx.data(), rgb.data(), width);
      for (std::size_t x = 0; x < width; ++x) {
        ASSERT_EQ((std::vector<std::uint8_t>{&rgb[3 * x], &rgb[3 * x] + 3}),
                  (std::vector<std::uint8_t>{bgrx[4 * x + 2], bgrx[4 * x + 1], bgrx[4 * x]}))
            << "pixel " << x << " of " << width << (baseline ? ", baseline kernels" : "");
      }
      EXPECT_EQ(rgb.back(), 0xEE) << width;
      EXPECT_EQ(seen >> 24, 0u) << width;

      // One pixel's fourth byte set, wherever it sits (a vector step or the tail), shows.
      for (std::size_t x : {std::size_t{0}, width / 2, width - 1}) {
        std::vector<std::uint8_t> marked = bgrx;
        marked[x * 4 + 3] = 0x40;
        EXPECT_EQ(bgrx_to_rgb(marked.data(), rgb.data(), width) >> 24, 0x40u) << "pixel " << x << " of " << width;
      }
    }
  }
}

TEST(BgrRows, TriplesAndQuadsTradeRedAndBlueOnlyAndStayInTheRow) {
  using Swap = void (*)(const std::uint8_t*, std::uint8_t*, std::size_t);
  const std::pair<Swap, std::size_t> swaps[] = {{swap_red_blue_triples, 3}, {swap_red_blue_quads, 4}};
  for (auto [swap, size] : swaps) {
    for (std::size_t width : kWidths) {
      std::vector<std::uint8_t> pixels = pattern(width * size, 3);
      std::vector<std::uint8_t> swapped(width * size + 1, 0xEE);
      swap(pixels.data(), swapped.data(), width);
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* in = &pixels[x * size];
        std::vector<std::uint8_t> expected{in[2], in[1], in[0]};
        if (size == 4) expected.push_back(in[3]);
        ASSERT_EQ((std::vector<std::uint8_t>{&swapped[x * size], &swapped[x * size] + size}), expected)
            << "pixel " << x << " of " << width << ", " << size << " bytes each";
      }
      EXPECT_EQ(swapped.back(), 0xEE) << width;
    }
  }
}

}  // namespace
}  // namespace quorbin::image::bgr_rows
