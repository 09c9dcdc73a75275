#include "paste/foreground.hpp"

#include "os/win32.hpp"

namespace quorbin::paste {
namespace {

// A synthetic Alt press counts as the caller's last input, which the foreground lock honours.
void tap_alt() {
  os::keybd_event(static_cast<os::BYTE>(os::VK_MENU), 0, 0, 0);
  os::keybd_event(static_cast<os::BYTE>(os::VK_MENU), 0, os::KEYEVENTF_KEYUP, 0);
}

}  // namespace

bool force_foreground_window(os::HWND hwnd) {
  if (!hwnd || !os::IsWindow(hwnd)) return false;
  os::HWND foreground = os::GetForegroundWindow();
  if (foreground == hwnd) return true;

  const os::DWORD target_thread = os::GetWindowThreadProcessId(hwnd, nullptr);
  const os::DWORD own_thread = os::GetCurrentThreadId();
  const os::DWORD foreground_thread = foreground ? os::GetWindowThreadProcessId(foreground, nullptr) : 0;

  tap_alt();
  const bool attached_to_foreground = foreground_thread != 0 && foreground_thread != own_thread &&
                                      os::AttachThreadInput(own_thread, foreground_thread, os::TRUE);
  bool ok = false;
  if (target_thread == own_thread) {
    ok = os::SetForegroundWindow(hwnd);
  } else {
    const bool attached_to_target = os::AttachThreadInput(own_thread, target_thread, os::TRUE);
    ok = os::SetForegroundWindow(hwnd);
    if (attached_to_target) os::AttachThreadInput(own_thread, target_thread, os::FALSE);
  }
  if (attached_to_foreground) os::AttachThreadInput(own_thread, foreground_thread, os::FALSE);
  return ok;
}

}  // namespace quorbin::paste
