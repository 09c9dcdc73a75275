#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "util/error.hpp"

namespace quorbin::tools {

struct DistFile {
  std::string key;    // "/assets/index-….js": the request path
  std::string bytes;  // as served
};

// Every regular file under `dist`, keyed by its path below it, sorted by key.
Result<std::vector<DistFile>> read_dist(const std::filesystem::path& dist);

}  // namespace quorbin::tools
