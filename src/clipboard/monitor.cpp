#include "clipboard/monitor.hpp"

#include <utility>

#include "clipboard/snapshot.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/clock.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::clipboard {
namespace {

constexpr std::string_view kMonitorTarget = "quorbin_lib::clipboard";

// Installs the listener window; none (with the error logged) when it cannot be.
os::HWND install_listener() {
  os::HWND window = os::CreateWindowExW(0, u"STATIC", nullptr, 0, os::CW_USEDEFAULT, os::CW_USEDEFAULT,
                                        os::CW_USEDEFAULT, os::CW_USEDEFAULT, os::HWND_MESSAGE, nullptr, nullptr,
                                        nullptr);
  if (window && os::AddClipboardFormatListener(window)) return window;
  std::string error = os::last_os_error_text();
  if (window) os::DestroyWindow(window);
  log::error(kMonitorTarget, "clipboard monitor init failed: {}", error);
  return nullptr;
}

void dispatch(const os::MSG& message) {
  os::TranslateMessage(&message);
  os::DispatchMessageW(&message);
}

// Drains the notifications that came in while the change settled: they describe the same burst.
void coalesce_queued_notifications(os::HWND window) {
  int drained = 0;
  os::MSG message{};
  while (os::PeekMessageW(&message, window, os::WM_CLIPBOARDUPDATE, os::WM_CLIPBOARDUPDATE, os::PM_REMOVE)) {
    dispatch(message);
    ++drained;
  }
  if (drained > 0) log::debug(kMonitorTarget, "clipboard monitor: coalesced {} extra event(s)", drained);
}

Snapshot read_with_retries(const SelfWriteMarks& marks) {
  for (int attempt = 1; attempt <= CAPTURE_ATTEMPTS; ++attempt) {
    Snapshot snapshot = read_clipboard_snapshot(&marks);
    if (snapshot.kind != SnapshotKind::Nothing) return snapshot;
    util::clock().sleep_for(CAPTURE_RETRY_STEP * attempt);
  }
  return {};
}

struct PauseFlags {
  const std::atomic<bool>& user;
  const std::atomic<bool>& queue;
};

bool skip_when_paused(const PauseFlags& paused) {
  if (!paused.user.load() && !paused.queue.load()) return false;
  log::debug(kMonitorTarget, "clipboard monitor: paused, skipping");
  return true;
}

enum class Pass { Continue, Exit };

// One notification, from the checks to the send.
Pass handle_change(os::HWND window, CaptureSender& sender, SelfWriteMarks& marks, const PauseFlags& paused) {
  if (skip_when_paused(paused)) return Pass::Continue;
  if (marks.within_window(util::clock().now_steady())) {
    log::debug(kMonitorTarget, "clipboard monitor: within self-write window, skipping");
    return Pass::Continue;
  }
  util::clock().sleep_for(CAPTURE_SETTLE_DELAY);
  coalesce_queued_notifications(window);
  // Monitoring may have been switched off while the change settled.
  if (skip_when_paused(paused)) return Pass::Continue;

  Snapshot snapshot = read_with_retries(marks);
  switch (snapshot.kind) {
    case SnapshotKind::Nothing:
      log::debug(kMonitorTarget, "clipboard monitor: no recognizable content");
      return Pass::Continue;
    case SnapshotKind::OwnWrite:
      log::debug(kMonitorTarget, "clipboard monitor: own clipboard write, skipping");
      return Pass::Continue;
    case SnapshotKind::Excluded:
      log::debug(kMonitorTarget, "clipboard monitor: content excluded from history, skipping");
      return Pass::Continue;
    case SnapshotKind::Captured:
      break;
  }
  CaptureMessage message{std::move(*snapshot.entry), foreground_app_name()};
  if (sender.send(std::move(message))) return Pass::Continue;
  log::warn(kMonitorTarget, "clipboard monitor: receiver dropped, exiting");
  os::RemoveClipboardFormatListener(window);
  os::DestroyWindow(window);
  return Pass::Exit;
}

}  // namespace

void clipboard_monitor_thread(CaptureSender sender, std::shared_ptr<SelfWriteMarks> suppress_until,
                              std::shared_ptr<std::atomic<bool>> paused,
                              std::shared_ptr<std::atomic<bool>> queue_paused) {
  PauseFlags flags{*paused, *queue_paused};
  os::HWND window = install_listener();
  if (!window) return;
  log::debug(kMonitorTarget, "clipboard monitor: listening for WM_CLIPBOARDUPDATE");
  while (true) {
    os::MSG message{};
    if (os::GetMessageW(&message, window, os::WM_CLIPBOARDUPDATE, os::WM_CLIPBOARDUPDATE) == -1) {
      log::error(kMonitorTarget, "clipboard monitor recv error: {}", os::last_os_error_text());
      util::clock().sleep_for(WAIT_ERROR_PAUSE);
      continue;
    }
    dispatch(message);
    if (handle_change(window, sender, *suppress_until, flags) == Pass::Exit) return;
  }
}

ClipboardMonitorHandle spawn_clipboard_monitor(CaptureSender sender, bool start_paused) {
  ClipboardMonitorHandle handle{std::make_shared<SelfWriteMarks>(), std::make_shared<std::atomic<bool>>(start_paused),
                                nullptr, std::make_shared<std::atomic<bool>>(false)};
  auto thread = host::runtime::start_thread(
      {.name = "quorbin-clipboard-monitor", .stack_size = std::nullopt},
      [sender = std::move(sender), marks = handle.suppress_until, paused = handle.paused,
       queue_paused = handle.queue_paused]() mutable {
        clipboard_monitor_thread(std::move(sender), std::move(marks), std::move(paused), std::move(queue_paused));
      });
  if (!thread) crash("failed to spawn clipboard monitor thread");
  handle.thread = std::make_shared<host::runtime::Thread>(std::move(*thread));
  return handle;
}

}  // namespace quorbin::clipboard
