#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "image/image.hpp"
#include "util/crash.hpp"

namespace quorbin::image {
namespace {

TEST(CheckDimensions, RefusesZeroNegativeAndOversizedSides) {
  constexpr std::int64_t i32_min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t u32_max = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    std::int64_t width, height;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {1, 1, nullptr},
      {10'000, 10'000, nullptr},  // exactly 100 megapixels
      {100'000'000, 1, nullptr},
      {10'000, 10'001, "image of 10000×10001 pixels exceeds the limit of 100000000 pixels"},
      {20'000, 20'000, "image of 20000×20000 pixels exceeds the limit of 100000000 pixels"},
      // The product of these wraps in 32 bits (and, for the last, in 64) but is still refused.
      {65'536, 65'536, "image of 65536×65536 pixels exceeds the limit of 100000000 pixels"},
      {u32_max, u32_max, "image of 4294967295×4294967295 pixels exceeds the limit of 100000000 pixels"},
      {0, 5, "image has a zero or negative side (0×5)"},
      {5, 0, "image has a zero or negative side (5×0)"},
      {-3, 5, "image has a zero or negative side (-3×5)"},
      {5, i32_min, "image has a zero or negative side (5×-2147483648)"},
  };
  for (const auto& c : cases) {
    auto result = check_dimensions(c.width, c.height);
    if (c.error == nullptr) {
      EXPECT_TRUE(result.has_value()) << c.width << "x" << c.height;
    } else {
      ASSERT_FALSE(result.has_value()) << c.width << "x" << c.height;
      EXPECT_EQ(result.error().message, c.error);
    }
  }
}

TEST(Image, HoldsExactlyItsPixelBuffer) {
  Image image(3, 2, PixelFormat::Rgba8);
  EXPECT_EQ(image.row_bytes(), 12u);
  EXPECT_EQ(image.pixels().size(), 24u);
  image.row(1)[0] = 9;
  EXPECT_EQ(image.pixels()[12], 9);
  EXPECT_THROW(Image(3, 2, PixelFormat::Gray8, std::vector<std::uint8_t>(5)), Crash);
}

}  // namespace
}  // namespace quorbin::image
