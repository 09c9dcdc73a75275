#include "util/open_file.hpp"

namespace quorbin::util {

std::FILE* open_file(const std::filesystem::path& path, const char* mode) { return std::fopen(path.c_str(), mode); }

}  // namespace quorbin::util
