#pragma once
// Global memory blocks as the simulation itself uses them: neither journaled nor failed, and
// without touching the caller's last error.
#include <optional>
#include <span>
#include <vector>

#include "os/win32/types.hpp"

namespace quorbin::os::sim {

// A block that GlobalLock can lock (a live block that is not discarded).
bool is_block(HANDLE handle);
std::optional<std::vector<BYTE>> read_block(HANDLE handle);
// A new GMEM_MOVEABLE block holding `bytes`; NULL when memory runs out.
HANDLE new_block(std::span<const BYTE> bytes);
void free_block(HANDLE handle);

}  // namespace quorbin::os::sim
