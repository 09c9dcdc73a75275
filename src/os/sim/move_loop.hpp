#pragma once
// The modal loop in which DefWindowProcW moves a window that the user drags by its caption.
#include "os/win32/types.hpp"

namespace quorbin::os::sim {

// Runs on the window's thread (no lock held) while the left button stays down: the window
// follows the cursor by its offset from `start`, where the drag began. Releasing the button ends
// the move where the window is; Escape puts it back and ends it; so does losing the capture.
// Other messages are dispatched meanwhile, as every modal loop does; a WM_QUIT is posted again
// for the loop outside. A drag that starts with the button already up does nothing.
void run_move_loop(HWND hwnd, POINT start);

}  // namespace quorbin::os::sim
