// From another application's text copy to "clipboard-updated": the monitor's notification, its
// read of the clipboard, the source lookup, the channel, the pipeline's insert and the event.
// The clock is a manual one, so the fixed 120 ms settle passes at once and is not counted.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "support/capture_harness.hpp"

namespace {

using namespace quorbin;
using bench::Harness;

void BM_TextCopyToClipboardUpdated(benchmark::State& state) {
  static Harness* harness = new Harness();
  for (auto _ : state) {
    harness->desktop.copy(harness->app, {os::sim::clip::text(fmt::format("copied text number {}", harness->copies))});
    harness->sink.wait_for(++harness->copies);
  }
}
BENCHMARK(BM_TextCopyToClipboardUpdated)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
