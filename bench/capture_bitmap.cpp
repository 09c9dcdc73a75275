// A 3840 × 2160 32-bit bitmap copied by another application, then read by the snapshot reader:
// the DIB from the bitmap, its decoding, the PNG data and the WebP thumbnail.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "clipboard/snapshot.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32/gdi.hpp"

namespace {

using namespace quorbin;

std::vector<std::uint8_t> screenshot_dib(std::int32_t width, std::int32_t height) {
  os::BITMAPINFOHEADER header{sizeof(os::BITMAPINFOHEADER), width, height, 1, 32, os::BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint8_t> out(sizeof header + std::size_t(width) * std::size_t(height) * 4);
  std::memcpy(out.data(), &header, sizeof header);
  // Flat areas with some detail, as a screenshot has.
  std::uint8_t* pixel = out.data() + sizeof header;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x, pixel += 4) {
      bool text = (y / 16) % 3 == 0 && (x * 7 + y * 3) % 11 < 3;
      pixel[0] = text ? 30 : std::uint8_t(240 - y / 40);
      pixel[1] = text ? 30 : 240;
      pixel[2] = text ? 30 : std::uint8_t(230 + x / 400);
      pixel[3] = 0;
    }
  }
  return out;
}

void BM_BitmapCopyReadEncodeThumbnail(benchmark::State& state) {
  os::sim::Desktop desktop;
  os::sim::App app = desktop.add_application();
  // The application's data is made once: building it is no part of the capture.
  const std::vector<os::sim::ClipData> formats{os::sim::clip::bitmap(screenshot_dib(3840, 2160))};
  for (auto _ : state) {
    desktop.copy(app, formats);
    auto snapshot = clipboard::read_clipboard_snapshot();
    if (snapshot.kind != clipboard::SnapshotKind::Captured || !snapshot.entry->thumbnail) {
      state.SkipWithError("the bitmap was not captured");
      break;
    }
    benchmark::DoNotOptimize(snapshot);
  }
  desktop.reset();
}
BENCHMARK(BM_BitmapCopyReadEncodeThumbnail)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
