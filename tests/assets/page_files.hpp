#pragma once
// The page's build output as the build wrote it (QUORBIN_UI_DIST_DIR), to compare the embedded
// table with.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace quorbin::host::testing {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Request path ("/assets/…") to bytes, for every file of the build output.
inline std::map<std::string, std::string> dist_files() {
  const std::filesystem::path dist = QUORBIN_UI_DIST_DIR;
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dist)) {
    if (entry.is_regular_file()) files["/" + entry.path().lexically_relative(dist).generic_string()] = read_file(entry.path());
  }
  return files;
}

}  // namespace quorbin::host::testing
