#pragma once
// The capture flow of the benchmarks, set up once and kept until the process ends: the monitor
// thread on the simulated desktop, the pipeline task and the store, with a sink that counts the
// "clipboard-updated" events. The clock is a manual one, so the fixed 120 ms settle passes at
// once and is not counted.
#include <stdlib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "clipboard/pipeline.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "util/clock.hpp"

namespace quorbin::bench {

// Counts the events and lets the benchmark wait for the next one.
class CountingSink : public host::EventSink {
 public:
  Result<void> emit(std::string_view, std::string) override {
    std::lock_guard lock(mutex_);
    ++count_;
    arrived_.notify_all();
    return {};
  }
  void wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return count_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::size_t count_ = 0;
};

// Everything the flow needs, set up once for all runs of the benchmark: the monitor thread and
// the pipeline task live until the process ends.
struct Harness {
  util::ManualClock clock;
  util::ScopedClock use_clock{clock};
  std::filesystem::path dir = make_dir();
  std::shared_ptr<store::Store> store = open();
  os::sim::Desktop desktop;
  os::sim::App app = desktop.add_application();
  CountingSink sink;
  host::runtime::Runtime runtime;
  std::shared_ptr<std::atomic<std::uint32_t>> limit = std::make_shared<std::atomic<std::uint32_t>>(10);
  clipboard::CapturePipeline pipeline{sink, runtime, store, limit, [](const util::Uuid&, std::string) {}};
  std::optional<clipboard::ClipboardMonitorHandle> monitor;
  std::size_t copies = 0;

  Harness() {
    desktop.focus(app);
    auto [sender, receiver] = host::runtime::channel<clipboard::CaptureMessage>(clipboard::CAPTURE_CHANNEL_CAPACITY);
    monitor.emplace(clipboard::spawn_clipboard_monitor(std::move(sender), false));
    // Copies count only once the monitor listens.
    while (os::sim::journal_of("AddClipboardFormatListener").empty()) std::this_thread::yield();
    runtime.spawn([this, receiver = std::move(receiver)]() mutable {
      clipboard::clipboard_pipeline(pipeline, std::move(receiver));
    });
  }

  static std::filesystem::path make_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }
  std::shared_ptr<store::Store> open() {
    auto opened = store::open_store(dir / "quorbin.db", dir / "thumbnails");
    if (!opened) throw std::runtime_error(opened.error().message);
    return std::move(*opened);
  }
};

}  // namespace quorbin::bench
