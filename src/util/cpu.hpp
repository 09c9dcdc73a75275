#pragma once
// What the processor we run on offers beyond the target's baseline, asked once. Kernels built
// for a wider instruction set check this before they run, since the program ships one binary.

namespace quorbin::util {

bool cpu_has_ssse3();
bool cpu_has_avx2();

// While one lives, both answer false, so that tests run the portable kernels on any machine.
class BaselineCpuScope {
 public:
  BaselineCpuScope();
  ~BaselineCpuScope();
  BaselineCpuScope(const BaselineCpuScope&) = delete;
  BaselineCpuScope& operator=(const BaselineCpuScope&) = delete;
};

}  // namespace quorbin::util
