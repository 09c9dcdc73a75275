#include "dist_files.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quorbin::tools {
namespace {

Result<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) return fail("cannot read {}", path.string());
  return bytes;
}

}  // namespace

Result<std::vector<DistFile>> read_dist(const std::filesystem::path& dist) {
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(dist, error), end;
  if (error) return fail("cannot list {}: {}", dist.string(), error.message());
  std::vector<DistFile> files;
  for (; it != end; it.increment(error)) {
    if (error) return fail("cannot list {}: {}", dist.string(), error.message());
    if (!it->is_regular_file()) continue;
    auto bytes = read_file(it->path());
    if (!bytes) return std::unexpected(bytes.error());
    files.push_back({"/" + it->path().lexically_relative(dist).generic_string(), std::move(*bytes)});
  }
  if (error) return fail("cannot list {}: {}", dist.string(), error.message());
  std::ranges::sort(files, {}, &DistFile::key);
  return files;
}

}  // namespace quorbin::tools
