#pragma once
// The private messages of the main loop's hidden window.
#include "os/win32/message.hpp"

namespace quorbin::host {

inline constexpr os::UINT kWakeMessage = os::WM_APP + 1;  // drain the main queue

}  // namespace quorbin::host
