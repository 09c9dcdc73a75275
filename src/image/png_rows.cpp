#include "image/png_rows.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorbin::image::png_rows {
namespace {

// g++ at -O2 leaves the byte loops scalar; its vector extension gives sixteen lanes on any target.
using Block = std::uint8_t __attribute__((vector_size(16)));

Block load(const std::uint8_t* p) {
  Block b;
  std::memcpy(&b, p, sizeof b);
  return b;
}

constexpr std::uint32_t kAdlerBase = 65521;
// The most bytes after which the sums, started below the base, still fit 32 bits (zlib's NMAX),
// rounded down to whole blocks.
constexpr std::size_t kAdlerRun = 5552 / 16 * 16;

#if defined(__SSE2__)
std::uint32_t horizontal_sum(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4E));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xB1));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

// Whole blocks of one run. Over n bytes p[t], a grows by the sum of the bytes and b by n × a plus
// the sum of p[t] × (n − t); per block of sixteen that is 16 × (the bytes of the earlier blocks)
// plus the block's bytes weighted 16 down to 1.
void adler_blocks(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* p, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i weights_low = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
  const __m128i weights_high = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
  __m128i sum = zero, earlier = zero, weighted = zero;
  for (std::size_t i = 0; i < n; i += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    earlier = _mm_add_epi32(earlier, sum);
    sum = _mm_add_epi32(sum, _mm_sad_epu8(bytes, zero));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weights_low));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weights_high));
  }
  std::uint64_t b_total = b + std::uint64_t{n} * a + 16 * std::uint64_t{horizontal_sum(earlier)} + horizontal_sum(weighted);
  a = static_cast<std::uint32_t>((a + std::uint64_t{horizontal_sum(sum)}) % kAdlerBase);
  b = static_cast<std::uint32_t>(b_total % kAdlerBase);
}
#endif

}  // namespace

void add_row_above(std::uint8_t* row, const std::uint8_t* above, std::size_t n) {
  std::size_t i = 0;
  for (; i + sizeof(Block) <= n; i += sizeof(Block)) {
    Block sum = load(row + i) + load(above + i);
    std::memcpy(row + i, &sum, sizeof sum);
  }
  for (; i < n; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
}

void subtract_row_above(std::uint8_t* to, const std::uint8_t* row, const std::uint8_t* above, std::size_t n) {
  std::size_t i = 0;
  for (; i + sizeof(Block) <= n; i += sizeof(Block)) {
    Block difference = load(row + i) - load(above + i);
    std::memcpy(to + i, &difference, sizeof difference);
  }
  for (; i < n; ++i) to[i] = static_cast<std::uint8_t>(row[i] - above[i]);
}

std::uint32_t adler32(std::uint32_t adler, const std::uint8_t* bytes, std::size_t n) {
  std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
#if defined(__SSE2__)
  while (n >= 16) {
    std::size_t run = std::min(kAdlerRun, n / 16 * 16);
    adler_blocks(a, b, bytes, run);
    bytes += run;
    n -= run;
  }
#endif
  while (n > 0) {
    std::size_t run = std::min(kAdlerRun, n);
    for (std::size_t i = 0; i < run; ++i) {
      a += bytes[i];
      b += a;
    }
    a %= kAdlerBase;
    b %= kAdlerBase;
    bytes += run;
    n -= run;
  }
  return b << 16 | a;
}

}  // namespace quorbin::image::png_rows
