// The simulation is never Wine and its ANSI code page is Windows-1252. The cross build links
// cross/under_wine.cpp instead of this file.
#include "conformance/wine.hpp"

namespace quorbin::os::testing {

bool under_wine() { return false; }

unsigned ansi_code_page() { return 1252; }

}  // namespace quorbin::os::testing
