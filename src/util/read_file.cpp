#include "util/read_file.hpp"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quorbin::util {
namespace {

std::string system_text(int code) { return std::error_code(code, std::generic_category()).message(); }

}  // namespace

Result<std::string> read_whole_file(const std::filesystem::path& path) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  // Opening may fail without the system saying why (errno left at 0).
  if (!in) return fail(system_text(errno ? errno : EIO));
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail(system_text(EIO));
  return bytes;
}

}  // namespace quorbin::util
