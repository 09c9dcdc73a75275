#pragma once
// Making a given window the foreground window although the system's foreground lock would
// refuse a background program: the paste gives the focus back to the application it came from.
#include "os/win32/types.hpp"

namespace quorbin::paste {

// True when the window is in front afterwards as far as SetForegroundWindow reports (or already
// was); false for a null or dead handle or a refusal. Attaches the calling thread's input to the
// foreground and target threads only around SetForegroundWindow.
bool force_foreground_window(os::HWND hwnd);

}  // namespace quorbin::paste
