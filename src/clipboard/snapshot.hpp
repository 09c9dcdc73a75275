#pragma once
// One read of the clipboard after a settled change: the first of bitmap, file list, "HTML
// Format", "Rich Text Format" and Unicode text that is present becomes the capture. A format that
// is absent or cannot be read is passed over silently; nothing here logs.
#include <optional>
#include <string>

#include "clipboard/classified_entry.hpp"
#include "clipboard/monitor_handle.hpp"

namespace quorbin::clipboard {

enum class SnapshotKind {
  Captured,
  // The clipboard could not be opened, or no supported format could be read.
  Nothing,
  // The content is the one the program's own last write left.
  OwnWrite,
  // The content carries a marker by which its writer asks not to be recorded.
  Excluded,
};

struct Snapshot {
  SnapshotKind kind = SnapshotKind::Nothing;
  std::optional<ClassifiedEntry> entry;  // only for Captured
};

// `marks`, when given, tells the program's own writes apart; it is asked while the clipboard is
// open, so a change that comes after the own write is never mistaken for it.
Snapshot read_clipboard_snapshot(const SelfWriteMarks* marks = nullptr);

// The executable file name (e.g. "notepad.exe") of the process that owns the foreground window.
std::optional<std::string> foreground_app_name();

}  // namespace quorbin::clipboard
