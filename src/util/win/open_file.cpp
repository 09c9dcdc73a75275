// Windows: the wide-path form, so that a path outside the ANSI code page opens too.
#include "util/open_file.hpp"

#include <cstring>
#include <string>

namespace quorbin::util {

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  const std::wstring wide_mode(mode, mode + std::strlen(mode));  // modes are ASCII
  return ::_wfopen(path.c_str(), wide_mode.c_str());
}

}  // namespace quorbin::util
