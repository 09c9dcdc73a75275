#include "util/read_file.hpp"

#include <limits>

#include "util/file_access.hpp"

namespace quorbin::util {

Result<std::string> read_whole_file(const std::filesystem::path& path) {
  return read_file_up_to(path, std::numeric_limits<std::uint64_t>::max());
}

}  // namespace quorbin::util
