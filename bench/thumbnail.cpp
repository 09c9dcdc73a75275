// make_thumbnail of a 4K RGBA screenshot-sized image: the work the clipboard monitor does for
// every copied picture. Target: under 40 ms on one core (release build).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "image/image.hpp"
#include "image/resample.hpp"
#include "image/webp.hpp"
#include "store/thumbnail.hpp"

namespace {

using quorbin::image::Image;
using quorbin::image::PixelFormat;

// Gradients with a little noise and some flat panels, so neither the resampler nor the
// encoder meets a trivially uniform picture.
Image screen_like(std::uint32_t width, std::uint32_t height) {
  Image out(width, height, PixelFormat::Rgba8);
  std::uint32_t noise = 12345;
  for (std::uint32_t y = 0; y < height; ++y) {
    auto row = out.row(y);
    for (std::uint32_t x = 0; x < width; ++x) {
      noise = noise * 1664525 + 1013904223;
      bool panel = (x / 480 + y / 270) % 3 == 0;
      auto jitter = static_cast<std::uint8_t>((noise >> 24) & 0x0F);
      row[4 * x + 0] = panel ? 240 : static_cast<std::uint8_t>(x * 255 / width + jitter);
      row[4 * x + 1] = panel ? 240 : static_cast<std::uint8_t>(y * 255 / height + jitter);
      row[4 * x + 2] = panel ? 245 : static_cast<std::uint8_t>((x + y) & 0xFF);
      row[4 * x + 3] = 255;
    }
  }
  return out;
}

void BM_MakeThumbnail4kRgba(benchmark::State& state) {
  Image source = screen_like(3840, 2160);
  for (auto _ : state) {
    auto thumbnail = quorbin::store::make_thumbnail(source);
    if (!thumbnail) state.SkipWithError("make_thumbnail returned none");
    benchmark::DoNotOptimize(thumbnail);
  }
}
BENCHMARK(BM_MakeThumbnail4kRgba)->Unit(benchmark::kMillisecond);

// Its two steps apart, to see where the time goes.
void BM_ResizeArea4kTo320(benchmark::State& state) {
  Image source = screen_like(3840, 2160);
  for (auto _ : state) benchmark::DoNotOptimize(quorbin::image::resize_area(source, 320, 180));
}
BENCHMARK(BM_ResizeArea4kTo320)->Unit(benchmark::kMillisecond);

void BM_EncodeThumbnailWebp(benchmark::State& state) {
  Image small = quorbin::image::resize_area(screen_like(3840, 2160), 320, 180);
  for (auto _ : state) benchmark::DoNotOptimize(quorbin::image::encode_webp_lossless(small));
}
BENCHMARK(BM_EncodeThumbnailWebp)->Unit(benchmark::kMillisecond);

}  // namespace
