#include <sys/random.h>

#include <cerrno>

#include "os/win32/random.hpp"
#include "util/crash.hpp"

namespace quorbin::os {

BOOL ProcessPrng(PBYTE pbData, SIZE_T cbData) {
  SIZE_T filled = 0;
  while (filled < cbData) {
    ssize_t n = getrandom(pbData + filled, cbData - filled, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The real call cannot fail; a system without a random source is a broken invariant.
      crash("ProcessPrng: the system random source failed");
    }
    filled += static_cast<SIZE_T>(n);
  }
  return TRUE;
}

}  // namespace quorbin::os
