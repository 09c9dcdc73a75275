#include "image/png_rows.hpp"

#include <algorithm>
#include <cstring>

#include "util/cpu.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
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
// rounded down to whole blocks of the widest kernel.
constexpr std::size_t kAdlerRun = 5552 / 32 * 32;

void adler_bytes(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* bytes, std::size_t n) {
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
}

// Runs of whole blocks through `blocks`, the rest byte by byte.
template <std::size_t Width, class Blocks>
std::uint32_t adler32_with(std::uint32_t adler, const std::uint8_t* bytes, std::size_t n, Blocks blocks) {
  std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
  while (n >= Width) {
    std::size_t run = std::min(kAdlerRun, n / Width * Width);
    blocks(a, b, bytes, run);
    bytes += run;
    n -= run;
  }
  adler_bytes(a, b, bytes, n);
  return b << 16 | a;
}

#if defined(__x86_64__)
std::uint32_t horizontal_sum(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4E));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xB1));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

// The sums of one run of n bytes folded into a and b: `bytes` is their sum, `earlier` the sum over
// the blocks of the bytes before each, and `weighted` the bytes weighted by their distance from
// the end of their block of `width`.
void add_run(std::uint32_t& a, std::uint32_t& b, std::size_t n, std::size_t width, std::uint64_t bytes,
             std::uint64_t earlier, std::uint64_t weighted) {
  std::uint64_t b_total = b + std::uint64_t{n} * a + width * earlier + weighted;
  a = static_cast<std::uint32_t>((a + bytes) % kAdlerBase);
  b = static_cast<std::uint32_t>(b_total % kAdlerBase);
}

// Whole blocks of one run. Over n bytes p[t], a grows by the sum of the bytes and b by n × a plus
// the sum of p[t] × (n − t); per block of sixteen that is 16 × (the bytes of the earlier blocks)
// plus the block's bytes weighted 16 down to 1.
void adler_blocks_sse2(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* p, std::size_t n) {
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
  add_run(a, b, n, 16, horizontal_sum(sum), horizontal_sum(earlier), horizontal_sum(weighted));
}

__attribute__((target("avx2"))) std::uint32_t horizontal_sum_avx2(__m256i v) {
  return horizontal_sum(_mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
}

// The same over blocks of 32 with AVX2, where one multiply-add weighs all 32 bytes at once.
__attribute__((target("avx2"))) void adler_blocks_avx2(std::uint32_t& a, std::uint32_t& b, const std::uint8_t* p,
                                                       std::size_t n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weights = _mm256_set_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                          23, 24, 25, 26, 27, 28, 29, 30, 31, 32);
  const __m256i ones = _mm256_set1_epi16(1);
  __m256i sum = zero, earlier = zero, weighted = zero;
  for (std::size_t i = 0; i < n; i += 32) {
    __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    earlier = _mm256_add_epi32(earlier, sum);
    sum = _mm256_add_epi32(sum, _mm256_sad_epu8(bytes, zero));
    // Pairs of byte × weight summed to 16 bits (at most 2 × 255 × 32), then to 32.
    weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(bytes, weights), ones));
  }
  add_run(a, b, n, 32, horizontal_sum_avx2(sum), horizontal_sum_avx2(earlier), horizontal_sum_avx2(weighted));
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
#if defined(__x86_64__)
  if (util::cpu_has_avx2()) return adler32_with<32>(adler, bytes, n, adler_blocks_avx2);
  return adler32_with<16>(adler, bytes, n, adler_blocks_sse2);
#else
  std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
  adler_bytes(a, b, bytes, n);
  return b << 16 | a;
#endif
}

}  // namespace quorbin::image::png_rows
