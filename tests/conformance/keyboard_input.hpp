#pragma once
// Keystrokes as SendInput takes them.
#include "os/win32.hpp"

namespace quorbin::os::testing {

// One keyboard record for the virtual key `vk`: a press, or with KEYEVENTF_KEYUP a release.
inline INPUT key(WORD vk, DWORD flags = 0) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = flags;
  return in;
}

}  // namespace quorbin::os::testing
