#pragma once
// Window life and placement shared by the seam's calls and the control API.
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

// DestroyWindow without the journal (no lock held).
BOOL destroy_window(HWND hwnd);
// DefWindowProcW without the journal, for the system's own window classes too.
LRESULT default_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Removes a window and every reference to it, without messages: its destruction has finished,
// or its thread ended (lock held).
void forget_window(World& w, HWND hwnd);
// ShowWindow's work for `caller` (lock held); answers whether the window was visible.
bool show_window(World& w, const Thread& caller, Window& win, int command);

}  // namespace quorbin::os::sim
