#pragma once
// The text by which log lines quote an operating-system error: "OSError (5): Access is denied."
#include <string>

#include "os/win32/types.hpp"

namespace quorbin::os {

std::string os_error_text(DWORD code);
// The calling thread's GetLastError(), as text.
std::string last_os_error_text();

}  // namespace quorbin::os
