// The simulation is never Wine. The cross build links cross/under_wine.cpp instead of this file.
#include "conformance/wine.hpp"

namespace quorbin::os::testing {

bool under_wine() { return false; }

}  // namespace quorbin::os::testing
