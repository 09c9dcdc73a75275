#pragma once
// Activation, focus and the foreground window (lock held). Changes reach the windows as
// WM_ACTIVATE, WM_KILLFOCUS and WM_SETFOCUS notifications and the WinEvent hooks as
// EVENT_SYSTEM_FOREGROUND.
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

// Whether the two threads share input through AttachThreadInput, directly or through others.
bool attached(World& w, DWORD a, DWORD b);
// The foreground rules: no foreground window, or the caller's process owns it, or the caller's
// thread is attached to its thread, or the caller's process made the last input.
bool may_take_foreground(World& w, const Thread& caller);
bool can_activate(const Window& win);
// Makes the window (NULL: none) the foreground window, whatever the rules say.
void set_foreground(World& w, HWND hwnd);
// An activation asked for by `caller`: granted when the rules allow it.
void activate(World& w, const Thread& caller, Window& win);
// The window is hidden, minimised or going: the foreground passes to the window in front.
void foreground_leaving(World& w, HWND hwnd);
// Moves the thread's focus, telling both windows.
void move_focus(World& w, Thread& t, HWND to);
// Forgets the window as any thread's focus, active or caret window.
void forget_focus(World& w, HWND hwnd);

}  // namespace quorbin::os::sim
