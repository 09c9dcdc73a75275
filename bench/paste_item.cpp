// From paste_item to the Ctrl+V keystroke: the item's load, the hide of the dock, the clipboard
// write (an image decoded, encoded and made a bitmap) and the keystroke task's start. The clock
// is a manual one, so the fixed 80 + 40 ms waits pass at once and are not counted.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <optional>
#include <thread>

#include "app_state.hpp"
#include "host/builder.hpp"
#include "host/runtime/runtime.hpp"
#include "image/png.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "paste/paste_commands.hpp"
#include "store/insert.hpp"
#include "util/clock.hpp"
#include "util/uuid.hpp"

namespace {

using namespace quorbin;

std::filesystem::path temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

host::AppContext dock_context() {
  host::AppContext context;
  context.identity = {"Quorbin", "1.0.0", "com.quorbin.app"};
  host::WindowDefinition dock;
  dock.label = "main";
  dock.url = "index.html";
  dock.title = "Quorbin";
  dock.inner_size = {400, 300};
  context.windows = {dock};
  return context;
}

std::string gradient_png(std::uint32_t width, std::uint32_t height) {
  image::Image picture(width, height, image::PixelFormat::Rgb8);
  for (std::uint32_t y = 0; y < height; ++y) {
    auto row = picture.row(y);
    for (std::uint32_t x = 0; x < width; ++x) {
      row[3 * x] = std::uint8_t(x);
      row[3 * x + 1] = std::uint8_t(y);
      row[3 * x + 2] = std::uint8_t(x + y);
    }
  }
  return *image::encode_png(picture);
}

void bench_paste(benchmark::State& bench, models::ContentType type, const std::string& data) {
  util::ManualClock clock;
  util::ScopedClock use_clock(clock);
  os::sim::Desktop desktop;
  os::sim::App editor = desktop.add_application({.image_name = "editor.exe"});
  std::filesystem::path folder = temp_folder();

  std::promise<void> ready;
  auto app = host::Builder{}
                 .setup([&ready](const host::App&) -> Result<> {
                   ready.set_value();
                   return {};
                 })
                 .build(dock_context());
  host::App handle = app.handle();
  std::thread loop([&app] { app.run(); });
  ready.get_future().wait();

  AppState state;
  state.store = std::shared_ptr<store::Store>(std::move(*store::open_store(folder / "quorbin.db", folder / "thumbs")));
  state.monitor = std::make_shared<clipboard::ClipboardMonitorHandle>(clipboard::ClipboardMonitorHandle{
      std::make_shared<clipboard::SelfWriteMarks>(), std::make_shared<std::atomic<bool>>(false), nullptr,
      std::make_shared<std::atomic<bool>>(false)});
  clipboard::ClassifiedEntry entry{type, models::Bytes(data.begin(), data.end()), std::nullopt, std::nullopt};
  auto inserted = store::insert_classified(*state.store, entry, std::nullopt);
  std::string id = util::to_hyphenated(std::get<store::Inserted>(*inserted).id);
  std::optional<host::runtime::Runtime> runtime(std::in_place);

  for (auto _ : bench) {
    {
      std::lock_guard lock(state.previous_foreground->mutex);
      state.previous_foreground->value = editor.hwnd;
    }
    std::size_t sent = os::sim::journal_of("SendInput").size();
    std::size_t pasted = desktop.pastes(editor).size();
    if (!paste::paste_item(state, handle, *runtime, id)) {
      bench.SkipWithError("paste_item failed");
      break;
    }
    while (os::sim::journal_of("SendInput").size() == sent) std::this_thread::yield();
    bench.PauseTiming();
    // The editor reads the clipboard on its Ctrl+V; the next write waits until it is done.
    while (desktop.pastes(editor).size() == pasted) std::this_thread::yield();
    os::sim::clear_journal();
    bench.ResumeTiming();
  }
  runtime.reset();
  handle.exit(0);
  loop.join();
  std::filesystem::remove_all(folder);
}

void BM_PasteText(benchmark::State& bench) { bench_paste(bench, models::ContentType::PlainText, "a line of text to paste"); }

void BM_PasteImage4K(benchmark::State& bench) {
  static const std::string png = gradient_png(3840, 2160);
  bench_paste(bench, models::ContentType::Image, png);
}

BENCHMARK(BM_PasteText)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_PasteImage4K)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
