#pragma once
// The clipboard monitor on the simulated desktop: another application copies, the monitor's
// thread captures, and the test reads the capture channel.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "clipboard/eventually.hpp"
#include "clipboard/gated_clock.hpp"
#include "clipboard/monitor.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "util/log.hpp"

namespace quorbin::test {

inline std::size_t count_records(const log::Capture& logs, log::Level level, std::string_view message) {
  std::size_t count = 0;
  for (const auto& record : logs.records()) count += record.level == level && record.message == message;
  return count;
}

inline std::size_t journal_count(std::string_view call) { return os::sim::journal_of(call).size(); }

// Kept where the leak checker sees it at exit.
inline clipboard::ClipboardMonitorHandle* running_monitor = nullptr;

// The monitor thread outlives the test (see start_monitor), so the clock it sleeps on must too.
inline GatedClock& monitor_clock() {
  static GatedClock* clock = new GatedClock(clipboard::CAPTURE_SETTLE_DELAY);
  return *clock;
}

class MonitorTest : public ::testing::Test {
 protected:
  // The monitor thread runs until the process ends (each test has its own process), so its
  // handle is never destroyed: destroying the thread handle would wait for it.
  void start_monitor(bool paused = false) {
    auto [sender, receiver] = host::runtime::channel<clipboard::CaptureMessage>(clipboard::CAPTURE_CHANNEL_CAPACITY);
    receiver_.emplace(std::move(receiver));
    running_monitor = new clipboard::ClipboardMonitorHandle(clipboard::spawn_clipboard_monitor(std::move(sender), paused));
    monitor_ = running_monitor;
    ASSERT_TRUE(logged(log::Level::Debug, "clipboard monitor: listening for WM_CLIPBOARDUPDATE"));
  }

  void copy_text(std::string_view text) { ASSERT_TRUE(desktop_.copy(app_, {os::sim::clip::text(text)})); }

  // The next capture's text; none when the channel closed.
  std::optional<std::string> next_text() {
    auto message = receiver_->receive();
    if (!message) return std::nullopt;
    return std::string(message->entry.data.begin(), message->entry.data.end());
  }

  bool logged(log::Level level, std::string_view message, std::size_t times = 1) {
    return eventually([&] { return count_records(logs_, level, message) >= times; });
  }

  GatedClock& clock_ = monitor_clock();
  util::ScopedClock use_clock_{clock_};
  log::Capture logs_;
  os::sim::Desktop desktop_;
  os::sim::App app_ = desktop_.add_application();
  std::optional<clipboard::CaptureReceiver> receiver_;
  clipboard::ClipboardMonitorHandle* monitor_ = nullptr;
};

}  // namespace quorbin::test
