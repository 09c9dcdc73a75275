#include "util/file_access.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace quorbin::util {
namespace {

// The C library's text for the failed call's errno; a call that failed without setting it counts
// as an input/output error.
std::string errno_text() {
  const int code = errno;
  return std::error_code(code != 0 ? code : EIO, std::generic_category()).message();
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

Result<std::string> read_file_up_to(const std::filesystem::path& path, std::uint64_t limit) {
  errno = 0;
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail(errno_text());
  std::string bytes;
  std::array<char, 1 << 16> buffer{};
  while (bytes.size() <= limit) {
    const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
    bytes.append(buffer.data(), n);
    if (n < buffer.size()) break;
  }
  // A directory opens, but reading it fails.
  if (std::ferror(file.get())) return fail(errno_text());
  return bytes;
}

Result<> write_file(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(errno_text());
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return fail(errno_text());
  // The bytes are buffered: a full disk shows only when closing flushes them.
  if (std::fclose(file.release()) != 0) return fail(errno_text());
  return {};
}

Result<> rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return fail(errno_text());
  return {};
}

Result<> create_folders(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return fail(error.message());
  return {};
}

}  // namespace quorbin::util
