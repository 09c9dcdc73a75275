#pragma once
// The formats the system makes from others: text in its three encodings, and CF_BITMAP, CF_DIB
// and CF_DIBV5 from each other (through a bitmap, as Windows' synthesised DIBs are 32 bits per
// pixel with colour masks).
#include <vector>

#include "os/sim/world.hpp"

namespace quorbin::os::sim {

struct Synthesis {
  UINT format;
  UINT from;
};

// At close, for the formats present: which missing formats become available, and from what.
std::vector<Synthesis> formats_to_synthesise(const std::vector<ClipFormat>& present);
// The data of `format` made from that of `from`; NULL when it cannot be made.
HANDLE synthesise(UINT format, UINT from, HANDLE source);
// CF_LOCALE's block, which accompanies text.
HANDLE locale_block();

}  // namespace quorbin::os::sim
