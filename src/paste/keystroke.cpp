#include "paste/keystroke.hpp"

#include <array>

#include "host/runtime/sleep.hpp"
#include "os/win32.hpp"
#include "paste/foreground.hpp"
#include "util/log.hpp"

namespace quorbin::paste {
namespace {

os::INPUT key(int vk, os::DWORD flags) {
  os::INPUT input{};
  input.type = os::INPUT_KEYBOARD;
  input.ki = os::KEYBDINPUT{static_cast<os::WORD>(vk), 0, flags, 0, 0};
  return input;
}

}  // namespace

void send_paste_keystroke(std::optional<os::HWND> target) {
  host::runtime::sleep(PASTE_FOCUS_DELAY);
  if (target) {
    (void)force_foreground_window(*target);
    host::runtime::sleep(PASTE_KEYSTROKE_DELAY);
  }
  std::array<os::INPUT, 4> inputs{key(os::VK_CONTROL, 0), key('V', 0), key('V', os::KEYEVENTF_KEYUP),
                                  key(os::VK_CONTROL, os::KEYEVENTF_KEYUP)};
  os::UINT sent = os::SendInput(static_cast<os::UINT>(inputs.size()), inputs.data(), sizeof(os::INPUT));
  if (sent < inputs.size())
    log::warn("quorbin_lib::paste", "SendInput sent only {}/{} events", sent, inputs.size());
}

}  // namespace quorbin::paste
