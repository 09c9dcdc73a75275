// Windows: the C runtime's wide-path calls. A file created with the default security inherits the
// folder's permissions, and the program's folders are in the user's own profile, which only the
// user (and the system's administrators) may read.
#include "util/path_text.hpp"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "util/private_file.hpp"

namespace quorbin::util {
namespace {

Result<> write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const unsigned chunk = text.size() > INT_MAX ? unsigned(INT_MAX) : unsigned(text.size());
    int n = ::_write(fd, text.data(), chunk);
    if (n < 0) return fail("{}", std::strerror(errno));
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

Result<> create_private_file(const std::filesystem::path& path, std::string_view contents) {
  int fd = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  if (fd < 0) return fail("cannot create {}: {}", util::path_to_utf8(path), std::strerror(errno));
  auto written = write_all(fd, contents);
  if (written && ::_commit(fd) != 0) written = fail("{}", std::strerror(errno));
  ::_close(fd);
  return written;
}

}  // namespace quorbin::util
