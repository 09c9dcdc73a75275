#pragma once
// The clipboard's bookkeeping that windows, threads and the control API share (lock held).
#include "os/sim/world.hpp"

namespace quorbin::os::sim {

ClipFormat* find_format(World& w, UINT format);
bool clipboard_owner_has_delayed(World& w, HWND hwnd);
// The owner goes: its formats that were never rendered go with it.
void release_clipboard_owner(World& w, HWND hwnd);
// A window is gone: no longer a listener, the owner, or the window the clipboard is open with.
void clipboard_window_gone(World& w, HWND hwnd);
void clipboard_thread_gone(World& w, DWORD thread);
// CloseClipboard's work: after a change, the synthesised formats appear and listeners hear of it.
void close_clipboard(World& w);
// Frees what a format holds: a memory block, or a GDI object for the bitmap formats.
void free_format_data(UINT format, HANDLE data);

}  // namespace quorbin::os::sim
