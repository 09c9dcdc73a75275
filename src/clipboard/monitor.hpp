#pragma once
// The capture side of the clipboard engine: a thread of its own listens for clipboard-change
// notifications, lets each change settle, reads the clipboard and hands the capture with the
// name of the application in front to the capture pipeline over a bounded channel.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "clipboard/classified_entry.hpp"
#include "clipboard/monitor_handle.hpp"
#include "host/runtime/channel.hpp"

namespace quorbin::clipboard {

inline constexpr std::size_t CAPTURE_CHANNEL_CAPACITY = 64;
inline constexpr std::chrono::milliseconds CAPTURE_SETTLE_DELAY{120};
inline constexpr int CAPTURE_ATTEMPTS = 3;
// After the n-th failed read the thread waits n times this.
inline constexpr std::chrono::milliseconds CAPTURE_RETRY_STEP{15};
inline constexpr std::chrono::milliseconds WAIT_ERROR_PAUSE{100};

struct CaptureMessage {
  ClassifiedEntry entry;
  std::optional<std::string> source_app;
};

using CaptureSender = host::runtime::Sender<CaptureMessage>;
using CaptureReceiver = host::runtime::Receiver<CaptureMessage>;

// Starts the thread "quorbin-clipboard-monitor", which owns `sender` (so the channel closes when
// the thread ends). `start_paused` is true when the settings say monitoring is off, so that
// nothing is captured before the settings are applied. Failing to start the thread is a crash.
ClipboardMonitorHandle spawn_clipboard_monitor(CaptureSender sender, bool start_paused);

// The thread's body. Returns only when the listener cannot be installed or the receiving end of
// the channel is gone. A change is skipped while `paused` (the user's setting) or `queue_paused`
// (a paste queue owns the clipboard) is set.
void clipboard_monitor_thread(CaptureSender sender, std::shared_ptr<SelfWriteMarks> suppress_until,
                              std::shared_ptr<std::atomic<bool>> paused,
                              std::shared_ptr<std::atomic<bool>> queue_paused);

}  // namespace quorbin::clipboard
