#include "image/bgr_rows.hpp"

#include <bit>
#include <cstring>

#include "util/cpu.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quorbin::image::bgr_rows {
namespace {

std::uint32_t load_u32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// One pixel's first three bytes in the other order, R, G, B to B, G, R or back.
void swap_red_blue(const std::uint8_t* pixel, std::uint8_t* out) {
  out[0] = pixel[2];
  out[1] = pixel[1];
  out[2] = pixel[0];
}

// Pixels from `first` on. Each step moves a whole pixel with a four-byte load or store that
// reaches one byte into the next pixel, so the last pixel goes byte by byte and no access leaves
// the rows.
void rgb_to_bgrx_from(const std::uint8_t* rgb, std::uint8_t* bgrx, std::size_t first, std::size_t pixels) {
  if (first >= pixels) return;
  const std::size_t last = pixels - 1;
  for (std::size_t x = first; x < last; ++x) {
    // R, G, B and the next pixel's R, byte-swapped and shifted: B, G, R, 0.
    std::uint32_t quad = std::byteswap(load_u32(rgb + x * 3)) >> 8;
    std::memcpy(bgrx + x * 4, &quad, 4);
  }
  swap_red_blue(rgb + last * 3, bgrx + last * 4);
  bgrx[last * 4 + 3] = 0;
}

std::uint32_t bgrx_to_rgb_from(const std::uint8_t* bgrx, std::uint8_t* rgb, std::size_t first, std::size_t pixels) {
  if (first >= pixels) return 0;
  std::uint32_t seen = 0;
  const std::size_t last = pixels - 1;
  for (std::size_t x = first; x < last; ++x) {
    std::uint32_t quad = load_u32(bgrx + x * 4);
    seen |= quad;
    std::uint32_t triple = std::byteswap(quad) >> 8;
    std::memcpy(rgb + x * 3, &triple, 4);
  }
  swap_red_blue(bgrx + last * 4, rgb + last * 3);
  return seen | load_u32(bgrx + last * 4);
}

#if defined(__x86_64__)
// Four pixels a step, while the sixteen bytes on the RGB side stay inside the rows: answers how
// many pixels are done.
__attribute__((target("ssse3"))) std::size_t rgb_to_bgrx_ssse3(const std::uint8_t* rgb, std::uint8_t* bgrx,
                                                               std::size_t pixels) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  std::size_t x = 0;
  for (; x + 6 <= pixels; x += 4) {
    __m128i triples = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + x * 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bgrx + x * 4), _mm_shuffle_epi8(triples, order));
  }
  return x;
}

__attribute__((target("ssse3"))) std::size_t bgrx_to_rgb_ssse3(const std::uint8_t* bgrx, std::uint8_t* rgb,
                                                               std::size_t pixels, std::uint32_t& seen) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  __m128i any = _mm_setzero_si128();
  std::size_t x = 0;
  for (; x + 6 <= pixels; x += 4) {
    __m128i quads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgrx + x * 4));
    any = _mm_or_si128(any, quads);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rgb + x * 3), _mm_shuffle_epi8(quads, order));
  }
  any = _mm_or_si128(any, _mm_shuffle_epi32(any, 0x4E));
  any = _mm_or_si128(any, _mm_shuffle_epi32(any, 0xB1));
  seen = static_cast<std::uint32_t>(_mm_cvtsi128_si32(any));
  return x;
}
#endif

}  // namespace

void swap_red_blue_triples(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels) {
  if (pixels == 0) return;
  // A four-byte store reaches into the next pixel, which the next step overwrites; the last
  // pixel goes byte by byte so that nothing is read or written past the row.
  const std::size_t last = pixels - 1;
  for (std::size_t x = 0; x < last; ++x) {
    std::uint32_t triple = std::byteswap(load_u32(from + x * 3)) >> 8;
    std::memcpy(to + x * 3, &triple, 4);
  }
  swap_red_blue(from + last * 3, to + last * 3);
}

void swap_red_blue_quads(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels) {
  for (std::size_t x = 0; x < pixels; ++x) {
    std::uint32_t quad = load_u32(from + x * 4);
    quad = (quad & 0xFF00FF00) | (quad >> 16 & 0xFF) | (quad & 0xFF) << 16;
    std::memcpy(to + x * 4, &quad, 4);
  }
}

void rgb_to_bgrx(const std::uint8_t* rgb, std::uint8_t* bgrx, std::size_t pixels) {
  std::size_t done = 0;
#if defined(__x86_64__)
  if (util::cpu_has_ssse3()) done = rgb_to_bgrx_ssse3(rgb, bgrx, pixels);
#endif
  rgb_to_bgrx_from(rgb, bgrx, done, pixels);
}

std::uint32_t bgrx_to_rgb(const std::uint8_t* bgrx, std::uint8_t* rgb, std::size_t pixels) {
  std::size_t done = 0;
  std::uint32_t seen = 0;
#if defined(__x86_64__)
  if (util::cpu_has_ssse3()) done = bgrx_to_rgb_ssse3(bgrx, rgb, pixels, seen);
#endif
  return seen | bgrx_to_rgb_from(bgrx, rgb, done, pixels);
}

}  // namespace quorbin::image::bgr_rows
