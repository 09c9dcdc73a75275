#pragma once
// What the processor we run on offers beyond the target's baseline, asked once. Kernels built
// for a wider instruction set check this before they run, since the program ships one binary.

namespace quorbin::util {

bool cpu_has_ssse3();
bool cpu_has_avx2();

}  // namespace quorbin::util
