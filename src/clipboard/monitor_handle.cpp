#include "clipboard/monitor_handle.hpp"

#include "os/win32/clipboard.hpp"

namespace quorbin::clipboard {

void SelfWriteMarks::extend_window(util::SteadyTime until) {
  std::lock_guard lock(mutex_);
  if (!suppress_until_ || *suppress_until_ < until) suppress_until_ = until;
}

bool SelfWriteMarks::within_window(util::SteadyTime now) {
  std::lock_guard lock(mutex_);
  if (suppress_until_ && now < *suppress_until_) return true;
  suppress_until_.reset();
  return false;
}

void SelfWriteMarks::record_own_sequence(os::DWORD sequence) { own_sequence_.store(sequence); }

bool SelfWriteMarks::is_own_sequence(os::DWORD sequence) const { return own_sequence_.load() == sequence; }

void suppress_own_clipboard_write(const ClipboardMonitorHandle& handle) {
  handle.suppress_until->extend_window(util::clock().now_steady() + SELF_WRITE_WINDOW);
}

bool monitoring_enabled(const ClipboardMonitorHandle& handle) {
  return !handle.paused->load() && !handle.queue_paused->load();
}

void record_own_clipboard_write(const ClipboardMonitorHandle& handle) {
  handle.suppress_until->record_own_sequence(os::GetClipboardSequenceNumber());
}

}  // namespace quorbin::clipboard
