#include "util/path_text.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "util/file_steps.hpp"
#include "util/private_file.hpp"

namespace quorbin::util {
namespace {

Result<> write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("{}", std::strerror(errno));
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

Result<> create_private_file(const std::filesystem::path& path, std::string_view contents) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot create {}: {}", util::path_to_utf8(path), std::strerror(errno));
  auto written = write_all(fd, contents);
  if (written) {
    note_file_step(FileStep::Write, path);
    if (::fsync(fd) != 0)
      written = fail("{}", std::strerror(errno));
    else
      note_file_step(FileStep::Sync, path);
  }
  ::close(fd);
  return written;
}

}  // namespace quorbin::util
