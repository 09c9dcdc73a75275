#pragma once
// The queue thread: a hidden message-only window that owns the clipboard with delayed
// rendering, announcing only the head item's format, and hands out one item per request made
// while the user holds Ctrl or Shift, that is, per Ctrl+V.
#include <chrono>

#include "os/win32/message.hpp"
#include "os/win32/types.hpp"
#include "queue_paste/queue_session.hpp"

namespace quorbin::queue_paste {

inline constexpr os::UINT QUEUE_REARM_MESSAGE = os::WM_USER + 1;
inline constexpr os::UINT QUEUE_STOP_MESSAGE = os::WM_USER + 2;
inline constexpr os::UINT_PTR QUEUE_IDLE_TIMER = 1;
inline constexpr os::UINT QUEUE_IDLE_TIMEOUT_MS = 60000;
// Arming opens the clipboard as its owner. After a render the reader still holds it open, and
// the next Ctrl+V of a held key comes 33 ms later at the keyboard's fastest repeat: the attempts
// come every 5 ms, so that the next item is announced within a few milliseconds of the reader's
// close, and go on for half a second before the arming gives up.
inline constexpr std::chrono::milliseconds QUEUE_ARM_RETRY_PAUSE{5};
inline constexpr std::chrono::milliseconds QUEUE_ARM_PATIENCE{500};

// Starts queue_paste_thread for the session of `token`, detached. When the thread cannot be
// started, the session is closed at once.
void start_queue_thread(SessionToken token);

// The thread's body: window, first arming, message loop, then the session's end.
void queue_paste_thread(SessionToken token);

os::LRESULT queue_paste_wnd_proc(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam);

// Announces the head item's format with the queue window as the clipboard's owner.
bool arm_queue_clipboard(os::HWND hwnd);

// PostMessageW(hwnd, message, 0, 0); a failure is ignored.
void post_queue_message(os::HWND hwnd, os::UINT message);

}  // namespace quorbin::queue_paste
