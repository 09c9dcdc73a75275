#pragma once
// The os side of the application's windows: the window class, its procedure (which turns close
// requests, focus changes and destruction into window events) and the creation of a window from
// its definition.
#include "host/window_definition.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::host {

// The styles a definition asks for.
struct WindowStyles {
  os::DWORD style = 0;
  os::DWORD ex_style = 0;
};
WindowStyles window_styles(const WindowDefinition& definition);

// On the main thread: a hidden window of the definition's size (logical, scaled by its monitor)
// and, when given, position.
Result<os::HWND> create_os_window(const WindowDefinition& definition);

// The main loop's hidden, message-only window, which drains the main queue on each wake-up.
Result<os::HWND> create_loop_window();

}  // namespace quorbin::host
