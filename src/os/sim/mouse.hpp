#pragma once
// The mouse: the cursor, the buttons (kept in the key state as VK_LBUTTON and VK_RBUTTON, where
// GetAsyncKeyState reads them) and the capture window (lock held where a World is taken).
// Mouse messages go to the capture window's thread; without a capture no mouse message is made,
// since nothing the desktop runs reads the window under the cursor.
#include "os/sim/desktop.hpp"
#include "os/sim/keyboard.hpp"

namespace quorbin::os::sim {

// The cursor moves to `at`; the capture window gets WM_MOUSEMOVE.
Delivery move_cursor(World& w, POINT at);
// The button goes down or up; the capture window gets its button message.
Delivery press_button(World& w, MouseButton button, bool up);
// Gives the capture to the window (NULL: to none), then releases the lock and tells the window
// that lost it with WM_CAPTURECHANGED. Answers that window, or NULL.
HWND move_capture(Lock& lock, World& w, HWND to);
// The capture window when it belongs to the thread, else NULL.
HWND capture_of(World& w, const Thread& t);
// Forgets the window as the capture window, without messages: it is going.
void forget_capture(World& w, HWND hwnd);

}  // namespace quorbin::os::sim
