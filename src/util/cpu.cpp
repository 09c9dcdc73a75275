#include "util/cpu.hpp"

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

}  // namespace

bool cpu_has_ssse3() { return features().ssse3; }
bool cpu_has_avx2() { return features().avx2; }

}  // namespace quorbin::util
