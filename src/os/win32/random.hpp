#pragma once
#include "os/win32/types.hpp"

namespace quorbin::os {

// bcryptprimitives: fills the buffer with random bytes from the system's generator. Documented
// to always return TRUE.
BOOL ProcessPrng(PBYTE pbData, SIZE_T cbData);

}  // namespace quorbin::os
