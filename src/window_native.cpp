#include "window_native.hpp"

#include "os/win32.hpp"

namespace quorbin {

void hide_window_native(const host::Window& window) {
  auto hwnd = window.hwnd();
  if (!hwnd) return;
  os::ShowWindow(*hwnd, os::SW_HIDE);
  (void)window.set_ignore_cursor_events(true);
}

}  // namespace quorbin
