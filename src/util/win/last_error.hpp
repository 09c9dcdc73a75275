#pragma once
// Windows: the calling thread's last error in the program's form ("OSError (32): ..."), for util's
// own Windows files, which sit below the seam that quotes the other system errors.
#include <string>

namespace quorbin::util {

// To be called first thing after the call that failed, before anything else can change the code.
std::string last_error_text();

}  // namespace quorbin::util
