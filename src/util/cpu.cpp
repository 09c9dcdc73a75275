#include "util/cpu.hpp"

#include <atomic>

namespace quorbin::util {
namespace {

struct Features {
  bool ssse3 = false;
  bool avx2 = false;
};

const Features& features() {
  static const Features found = [] {
    Features f;
#if defined(__x86_64__)
    __builtin_cpu_init();
    f.ssse3 = __builtin_cpu_supports("ssse3") != 0;
    // Also false when the system does not save the wide registers.
    f.avx2 = __builtin_cpu_supports("avx2") != 0;
#endif
    return f;
  }();
  return found;
}

std::atomic<int> baseline_scopes{0};

bool baseline() { return baseline_scopes.load(std::memory_order_relaxed) > 0; }

}  // namespace

bool cpu_has_ssse3() { return !baseline() && features().ssse3; }
bool cpu_has_avx2() { return !baseline() && features().avx2; }

BaselineCpuScope::BaselineCpuScope() { baseline_scopes.fetch_add(1, std::memory_order_relaxed); }
BaselineCpuScope::~BaselineCpuScope() { baseline_scopes.fetch_sub(1, std::memory_order_relaxed); }

}  // namespace quorbin::util
