#pragma once
// The running paste queue, PASTE_QUEUE: the only link between the command that starts a session
// and the queue thread. Each session has a token of its own; the queue thread names its session
// by it, so a thread whose session was replaced can neither take the new session's items nor
// close it.
//
// Lock: the session mutex is held only for short reads and updates, never during a render, an
// arming's OpenClipboard attempts or any other clipboard call.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "clipboard/monitor_handle.hpp"
#include "queue_paste/queued_item.hpp"

namespace quorbin::queue_paste {

using SessionToken = std::uint64_t;

// Pauses the monitor for the queue (its own flag; the user's setting is left alone), replaces a
// running session, whose window is told to end and whose remaining items are dropped, and
// starts the queue thread. `items` holds at least one item.
void start_queue_session(std::vector<QueuedItem> items, const clipboard::ClipboardMonitorHandle& monitor);

// Closes the session of `token` if it is still the installed one, ending the queue's pause.
void end_queue_session(SessionToken token);

// Whether a session runs (for the monitoring setting and tests).
bool queue_session_running();

// The queue window of `token`'s session, once its thread has made one; none otherwise.
void attach_session_window(SessionToken token, os::HWND window);

// The head item's format; none when the session is gone, empty or its head cannot be rendered.
std::optional<os::UINT> head_format(SessionToken token);

struct TakenItem {
  QueuedItem item;
  std::size_t position = 0;  // 1 for the first item of the session
  std::size_t total = 0;
};
// Removes the head when it is announced in `format`. None (the head stays) when the session is
// gone or empty, or the head has another format; `head_type` then tells the head's type if any.
std::optional<TakenItem> take_head(SessionToken token, os::UINT format, std::optional<models::ContentType>& head_type);

bool items_left(SessionToken token);

}  // namespace quorbin::queue_paste
