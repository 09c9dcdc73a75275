// 20,000 files copied at once, as a file manager copies a large folder: how long the reader keeps
// the clipboard open (the time every other program's copy fails), and the whole way from the
// copy to "clipboard-updated" with the item stored.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "clipboard/snapshot.hpp"
#include "support/capture_harness.hpp"

namespace {

using namespace quorbin;
using bench::Harness;

constexpr int kFiles = 20000;

std::vector<std::string> file_list(std::size_t copy) {
  std::vector<std::string> paths;
  paths.reserve(kFiles);
  for (int n = 0; n < kFiles; ++n) paths.push_back(fmt::format("C:\\Users\\ann\\Pictures\\copy {}\\photo-{:05}.jpg", copy, n));
  return paths;
}

void BM_FileListClipboardOpen(benchmark::State& state) {
  util::ManualClock clock;
  util::ScopedClock use_clock{clock};
  os::sim::Desktop desktop;
  os::sim::App app = desktop.add_application();
  desktop.copy(app, {os::sim::clip::files(file_list(0))});
  for (auto _ : state) {
    auto snapshot = clipboard::read_clipboard_snapshot();
    if (snapshot.kind != clipboard::SnapshotKind::Captured) state.SkipWithError("the file list was not read");
  }
}
BENCHMARK(BM_FileListClipboardOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FileListCopyToClipboardUpdated(benchmark::State& state) {
  static Harness* harness = new Harness();
  for (auto _ : state) {
    state.PauseTiming();
    os::sim::ClipData files = os::sim::clip::files(file_list(harness->copies));
    state.ResumeTiming();
    harness->desktop.copy(harness->app, {files});
    harness->sink.wait_for(++harness->copies);
  }
}
BENCHMARK(BM_FileListCopyToClipboardUpdated)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
