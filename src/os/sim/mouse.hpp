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
// Gives the capture to the window (NULL: to none); answers the window that had it, which the
// caller tells with WM_CAPTURECHANGED once the lock is released.
HWND take_capture(World& w, HWND hwnd);
// Tells the window that lost the capture to `now` (no lock held); nothing when it kept it.
void capture_lost(HWND previous, HWND now);
// The capture window when it belongs to the thread, else NULL.
HWND capture_of(World& w, const Thread& t);
// Forgets the window as the capture window, without messages: it is going.
void forget_capture(World& w, HWND hwnd);

}  // namespace quorbin::os::sim
