#pragma once
// How a simulated call fails the way Win32 calls fail: the thread's last error is set and the
// call's own failure value comes back.
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {

template <class T>
T failed(DWORD error, T result) {
  SetLastError(error);
  return result;
}

}  // namespace quorbin::os::sim
