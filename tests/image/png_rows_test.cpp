#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "image/png_rows.hpp"
#include "util/cpu.hpp"

namespace quorbin::image::png_rows {
namespace {

TEST(PngRows, Adler32MatchesZlibForEveryRunLengthAndTheLargestSums) {
  std::vector<std::uint8_t> varied(20'000), full(20'000, 0xFF);
  for (std::size_t i = 0; i < varied.size(); ++i) varied[i] = static_cast<std::uint8_t>(i * 131 + i / 7);
  for (const auto* bytes : {&varied, &full}) {
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 5535u, 5536u, 5552u, 5553u, 11'104u, 20'000u}) {
      uLong expected = ::adler32(1, bytes->data(), static_cast<uInt>(n));
      EXPECT_EQ(adler32(1, bytes->data(), n), expected) << n << " bytes of " << (bytes == &full ? "0xFF" : "pattern");
      util::BaselineCpuScope portable;
      EXPECT_EQ(adler32(1, bytes->data(), n), expected) << n << " bytes, baseline kernels";
    }
  }
  // Continued from an earlier checksum, as row after row is added.
  uLong whole = ::adler32(1, varied.data(), static_cast<uInt>(varied.size()));
  EXPECT_EQ(adler32(adler32(1, varied.data(), 7001), varied.data() + 7001, varied.size() - 7001), whole);
}

TEST(PngRows, UpFilterBothWaysWrapsAroundAndCoversTheTail) {
  // 37 bytes: two blocks of sixteen and a tail of five.
  std::vector<std::uint8_t> row(37), above(37), filtered(37);
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i] = static_cast<std::uint8_t>(i * 29);
    above[i] = static_cast<std::uint8_t>(250 - i * 3);
  }
  subtract_row_above(filtered.data(), row.data(), above.data(), row.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    EXPECT_EQ(filtered[i], static_cast<std::uint8_t>(row[i] - above[i])) << i;
  }
  add_row_above(filtered.data(), above.data(), filtered.size());
  EXPECT_EQ(filtered, row);
}

}  // namespace
}  // namespace quorbin::image::png_rows
