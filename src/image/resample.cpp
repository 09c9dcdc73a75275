#include "image/resample.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <type_traits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "util/cpu.hpp"
#include "util/crash.hpp"

namespace quorbin::image {
namespace {

// One axis in whole units: with g = gcd(source, target), source pixel i covers
// [i × target/g, (i + 1) × target/g) and target pixel t covers [t × source/g, (t + 1) × source/g).
// Every overlap is then a whole number, and each target pixel's weights add up to `length`.
struct Axis {
  struct Span {
    std::uint32_t first;  // first source pixel under the target pixel
    std::uint32_t count;
    std::size_t weights;  // index of its first weight
  };
  std::vector<Span> spans;
  std::vector<std::uint32_t> weights;  // each at most min(source, target) / g
  std::uint64_t length = 0;            // source / g
};

Axis axis_weights(std::uint32_t source, std::uint32_t target) {
  std::uint64_t g = std::gcd(source, target);
  std::uint64_t unit_source = source / g, unit_target = target / g;
  Axis axis;
  axis.length = unit_source;
  axis.spans.reserve(target);
  axis.weights.reserve(std::size_t{source} + target);
  for (std::uint64_t t = 0; t < target; ++t) {
    std::uint64_t lo = t * unit_source, hi = (t + 1) * unit_source;
    std::uint64_t first = lo / unit_target, last = (hi - 1) / unit_target;
    axis.spans.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first + 1), axis.weights.size()});
    for (std::uint64_t i = first; i <= last; ++i) {
      axis.weights.push_back(static_cast<std::uint32_t>(std::min((i + 1) * unit_target, hi) - std::max(i * unit_target, lo)));
    }
  }
  return axis;
}

#if defined(__x86_64__)
// Two source rows at once, sixteen samples at a time: each pair of samples is multiplied by its
// pair of weights and added in one step (_mm_madd_epi16, weights below 2^15). g++ at -O2 leaves
// the plain loop scalar, and this loop touches every sample of the source.
std::size_t add_weighted_pair_sse2(std::uint32_t* sums, const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                                   std::uint32_t weight_a, std::uint32_t weight_b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i weights = _mm_set1_epi32(static_cast<int>(weight_b << 16 | weight_a));
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    __m128i bytes_a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i bytes_b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    __m128i a_low = _mm_unpacklo_epi8(bytes_a, zero), a_high = _mm_unpackhi_epi8(bytes_a, zero);
    __m128i b_low = _mm_unpacklo_epi8(bytes_b, zero), b_high = _mm_unpackhi_epi8(bytes_b, zero);
    __m128i products[4] = {_mm_madd_epi16(_mm_unpacklo_epi16(a_low, b_low), weights),
                           _mm_madd_epi16(_mm_unpackhi_epi16(a_low, b_low), weights),
                           _mm_madd_epi16(_mm_unpacklo_epi16(a_high, b_high), weights),
                           _mm_madd_epi16(_mm_unpackhi_epi16(a_high, b_high), weights)};
    auto* to = reinterpret_cast<__m128i*>(sums + i);
    for (int k = 0; k < 4; ++k) _mm_storeu_si128(to + k, _mm_add_epi32(_mm_loadu_si128(to + k), products[k]));
  }
  return i;
}

// The same with AVX2, sixteen samples widened to 16 bits per load. The multiply-adds work within
// each half of the register, so their halves are put back in sample order before the sums.
__attribute__((target("avx2"))) std::size_t add_weighted_pair_avx2(std::uint32_t* sums, const std::uint8_t* a,
                                                                   const std::uint8_t* b, std::size_t n,
                                                                   std::uint32_t weight_a, std::uint32_t weight_b) {
  const __m256i weights = _mm256_set1_epi32(static_cast<int>(weight_b << 16 | weight_a));
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    __m256i wide_a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)));
    __m256i wide_b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
    __m256i low = _mm256_madd_epi16(_mm256_unpacklo_epi16(wide_a, wide_b), weights);    // 0-3, 8-11
    __m256i high = _mm256_madd_epi16(_mm256_unpackhi_epi16(wide_a, wide_b), weights);   // 4-7, 12-15
    auto* to = reinterpret_cast<__m256i*>(sums + i);
    _mm256_storeu_si256(to, _mm256_add_epi32(_mm256_loadu_si256(to), _mm256_permute2x128_si256(low, high, 0x20)));
    _mm256_storeu_si256(to + 1, _mm256_add_epi32(_mm256_loadu_si256(to + 1), _mm256_permute2x128_si256(low, high, 0x31)));
  }
  return i;
}
#endif

// sums += weight_a × a + weight_b × b, sample by sample.
template <class Acc>
void add_weighted_pair(Acc* sums, const std::uint8_t* a, const std::uint8_t* b, std::size_t n, Acc weight_a, Acc weight_b) {
  std::size_t i = 0;
#if defined(__x86_64__)
  if constexpr (std::is_same_v<Acc, std::uint32_t>) {
    if (weight_a < 0x8000 && weight_b < 0x8000) {
      i = util::cpu_has_avx2() ? add_weighted_pair_avx2(sums, a, b, n, weight_a, weight_b)
                               : add_weighted_pair_sse2(sums, a, b, n, weight_a, weight_b);
    }
  }
#endif
  for (; i < n; ++i) sums[i] += weight_a * a[i] + weight_b * b[i];
}

// The weighted sum of the source rows under target row y, for every source sample. An odd
// last row goes in paired with itself at weight 0.
template <class Acc>
void sum_rows(const Image& source, const Axis& rows, std::uint32_t y, std::vector<Acc>& acc) {
  std::fill(acc.begin(), acc.end(), 0);
  const Axis::Span& span = rows.spans[y];
  const std::uint32_t* weights = rows.weights.data() + span.weights;
  std::size_t stride = source.row_bytes();
  const std::uint8_t* first = source.pixels().data() + span.first * stride;
  for (std::uint32_t k = 0; k < span.count; k += 2) {
    bool pair = k + 1 < span.count;
    const std::uint8_t* a = first + k * stride;
    add_weighted_pair(acc.data(), a, pair ? a + stride : a, stride, static_cast<Acc>(weights[k]),
                      static_cast<Acc>(pair ? weights[k + 1] : 0));
  }
}

// Then across: the weighted sum of those columns under each target pixel, divided by the area.
// `Sum` holds up to 255 × total.
template <std::size_t C, class Sum, class Acc>
void average_columns(const std::vector<Acc>& acc, const Axis& columns, std::uint64_t total, std::uint8_t* to) {
  auto divisor = static_cast<Sum>(total), half = static_cast<Sum>(total / 2);
  for (const Axis::Span& span : columns.spans) {
    Sum sum[C] = {};
    const Acc* p = acc.data() + std::size_t{span.first} * C;
    const std::uint32_t* w = columns.weights.data() + span.weights;
    for (std::uint32_t k = 0; k < span.count; ++k, p += C) {
      for (std::size_t c = 0; c < C; ++c) sum[c] += static_cast<Sum>(w[k]) * p[c];
    }
    for (std::size_t c = 0; c < C; ++c) *to++ = static_cast<std::uint8_t>((sum[c] + half) / divisor);
  }
}

// Rows first, so that the loop over every source sample runs along contiguous rows; then each
// target row is averaged across. `Acc` holds up to 255 × rows.length.
template <std::size_t C, class Acc, class Sum>
Image resize(const Image& source, const Axis& columns, const Axis& rows, std::uint32_t width, std::uint32_t height) {
  std::uint64_t total = columns.length * rows.length;
  Image out(width, height, source.format());
  std::vector<Acc> acc(source.row_bytes());
  for (std::uint32_t y = 0; y < height; ++y) {
    sum_rows(source, rows, y, acc);
    average_columns<C, Sum>(acc, columns, total, out.row(y).data());
  }
  return out;
}

template <std::size_t C>
Image resize(const Image& source, std::uint32_t width, std::uint32_t height) {
  Axis columns = axis_weights(source.width(), width);
  Axis rows = axis_weights(source.height(), height);
  // 32-bit sums are much faster and almost always enough; 64 bits hold any image that fits in
  // memory. (Both lengths are below 2^32, so their product cannot overflow.)
  constexpr std::uint64_t fits_32 = std::numeric_limits<std::uint32_t>::max() / 255;
  if (columns.length * rows.length <= fits_32) return resize<C, std::uint32_t, std::uint32_t>(source, columns, rows, width, height);
  if (rows.length <= fits_32) return resize<C, std::uint32_t, std::uint64_t>(source, columns, rows, width, height);
  return resize<C, std::uint64_t, std::uint64_t>(source, columns, rows, width, height);
}

}  // namespace

Image resize_area(const Image& source, std::uint32_t width, std::uint32_t height) {
  if (source.width() == 0 || source.height() == 0 || width == 0 || height == 0) {
    crash(fmt::format("area resize from {}×{} to {}×{}", source.width(), source.height(), width, height));
  }
  switch (channels(source.format())) {
    case 1: return resize<1>(source, width, height);
    case 2: return resize<2>(source, width, height);
    case 3: return resize<3>(source, width, height);
    default: return resize<4>(source, width, height);
  }
}

}  // namespace quorbin::image
