#pragma once
// The one capability through which the pages reach the framework's built-in operations. The
// program's own commands need none.
#include "host/capability.hpp"

namespace quorbin {

host::Capability page_capability();

}  // namespace quorbin
