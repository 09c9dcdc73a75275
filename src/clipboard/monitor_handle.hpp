#pragma once
// What the rest of the program holds of the clipboard monitor: the two shared cells that steer
// its thread and the thread itself.
//
// Locks: SelfWriteMarks' mutex guards the self-write window only; it is held for a comparison
// and an update, never across a sleep, a clipboard access or a send, and is taken after
// AppState's clipboard_lock where a writer holds both.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "host/runtime/thread.hpp"
#include "os/win32/types.hpp"
#include "util/clock.hpp"

namespace quorbin::clipboard {

inline constexpr std::chrono::milliseconds SELF_WRITE_WINDOW{250};

// The marks that the program's own clipboard writes leave for the monitor.
class SelfWriteMarks {
 public:
  // Opens or extends the self-write window to `until`; never shortens it.
  void extend_window(util::SteadyTime until);
  // True while `now` lies before the window's end; the window stays. Once it has passed, the
  // window is cleared and the answer is false.
  bool within_window(util::SteadyTime now);

  // The clipboard sequence number that an own write left, recorded while the writer still
  // holds the clipboard open, so no other program's change can come in between.
  void record_own_sequence(os::DWORD sequence);
  // The number once the writer has closed the clipboard: closing may move it again (the system
  // adds the formats it converts to), and every number from the recorded one to this is own.
  void extend_own_sequence(os::DWORD sequence);
  // Asked by the reader while it holds the clipboard open.
  bool is_own_sequence(os::DWORD sequence) const;

 private:
  mutable std::mutex mutex_;
  std::optional<util::SteadyTime> suppress_until_;
  // The numbers of the latest own write, first to last; none before the first write.
  std::optional<std::pair<os::DWORD, os::DWORD>> own_sequences_;
};

struct ClipboardMonitorHandle {
  std::shared_ptr<SelfWriteMarks> suppress_until;
  // True: every clipboard change is skipped.
  std::shared_ptr<std::atomic<bool>> paused;
  // Kept for the life of the process and never joined: nothing asks the monitor to stop.
  std::shared_ptr<host::runtime::Thread> thread;
  // True while a paste queue owns the clipboard. Kept apart from `paused`, the user's setting,
  // so that a queue's end never overrides what the user chose meanwhile.
  std::shared_ptr<std::atomic<bool>> queue_paused = std::make_shared<std::atomic<bool>>(false);
};

// What the monitoring setting reports: off while the user paused it or a paste queue runs.
bool monitoring_enabled(const ClipboardMonitorHandle& handle);

// Every own clipboard write calls this before it opens the clipboard: changes within
// SELF_WRITE_WINDOW of the latest own write are not captured.
void suppress_own_clipboard_write(const ClipboardMonitorHandle& handle);

// Every own clipboard write calls this after its last SetClipboardData, before it closes the
// clipboard, and `record_own_clipboard_close` at once after closing it: the monitor then never
// captures the content it wrote, however late the change's notification is handled.
void record_own_clipboard_write(const ClipboardMonitorHandle& handle);
void record_own_clipboard_close(const ClipboardMonitorHandle& handle);

}  // namespace quorbin::clipboard
