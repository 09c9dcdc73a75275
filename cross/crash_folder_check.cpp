// crash_folder_check: the folder where the program's crash hook puts panic.log, as the program
// itself resolves it, printed as one line of UTF-8 (nothing when it resolves none).
#include <cstdio>

#include "util/crash.hpp"
#include "util/path_text.hpp"

int main() {
  if (const auto folder = quorbin::crash_log_folder()) std::printf("%s\n", quorbin::util::path_to_utf8(*folder).c_str());
  return 0;
}
