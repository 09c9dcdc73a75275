#pragma once
// The z-order of top-level windows, front first, topmost windows ahead of the others (lock held).
// Message-only windows have no place in it.
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

// A new window goes to the front of its band.
void z_insert(World& w, Window& win);
void z_erase(World& w, HWND hwnd);
void z_front(World& w, Window& win);
// SetWindowPos's hWndInsertAfter: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a window.
void z_place(World& w, Window& win, HWND insert_after);

}  // namespace quorbin::os::sim
