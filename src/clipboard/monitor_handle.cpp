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

void SelfWriteMarks::record_own_sequence(os::DWORD sequence) {
  std::lock_guard lock(mutex_);
  own_sequences_ = std::pair{sequence, sequence};
}

void SelfWriteMarks::extend_own_sequence(os::DWORD sequence) {
  std::lock_guard lock(mutex_);
  if (own_sequences_) own_sequences_->second = sequence;
}

bool SelfWriteMarks::is_own_sequence(os::DWORD sequence) const {
  std::lock_guard lock(mutex_);
  if (!own_sequences_) return false;
  auto [first, last] = *own_sequences_;
  // Unsigned differences, so the range holds across the number's wrap-around.
  return static_cast<os::DWORD>(sequence - first) <= static_cast<os::DWORD>(last - first);
}

void suppress_own_clipboard_write(const ClipboardMonitorHandle& handle) {
  handle.suppress_until->extend_window(util::clock().now_steady() + SELF_WRITE_WINDOW);
}

bool monitoring_enabled(const ClipboardMonitorHandle& handle) {
  return !handle.paused->load() && !handle.queue_paused->load();
}

void record_own_clipboard_write(const ClipboardMonitorHandle& handle) {
  handle.suppress_until->record_own_sequence(os::GetClipboardSequenceNumber());
}

void record_own_clipboard_close(const ClipboardMonitorHandle& handle) {
  handle.suppress_until->extend_own_sequence(os::GetClipboardSequenceNumber());
}

}  // namespace quorbin::clipboard
