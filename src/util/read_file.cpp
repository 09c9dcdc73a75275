#include "util/read_file.hpp"

#include <cerrno>
#include <fstream>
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
  // Through the stream, not its buffer: the stream turns a failed read (a directory opens, but
  // cannot be read) into its bad state, where the buffer alone would throw.
  std::string bytes;
  char buffer[1 << 14];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return fail(system_text(errno ? errno : EIO));
  return bytes;
}

}  // namespace quorbin::util
