#include "util/file_access.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "util/file_steps.hpp"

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

// The file, created or emptied, with `bytes` in the C library's buffer.
Result<File> opened_with(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(errno_text());
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return fail(errno_text());
  return file;
}

// The bytes are buffered: a full disk shows only when closing flushes them.
Result<> closed(File file) {
  if (std::fclose(file.release()) != 0) return fail(errno_text());
  return {};
}

Result<> sync(int fd) {
  if (::fsync(fd) != 0) return fail(errno_text());
  return {};
}

Result<> sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(errno_text());
  auto synced = sync(fd);
  ::close(fd);
  return synced;
}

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
  auto file = opened_with(path, bytes);
  if (!file) return std::unexpected(std::move(file.error()));
  if (auto done = closed(std::move(*file)); !done) return done;
  note_file_step(FileStep::Write, path);
  return {};
}

Result<> write_and_sync_file(const std::filesystem::path& path, std::string_view bytes) {
  auto file = opened_with(path, bytes);
  if (!file) return std::unexpected(std::move(file.error()));
  if (std::fflush(file->get()) != 0) return fail(errno_text());
  note_file_step(FileStep::Write, path);
  if (auto synced = sync(::fileno(file->get())); !synced) return synced;
  note_file_step(FileStep::Sync, path);
  return closed(std::move(*file));
}

Result<> rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return fail(errno_text());
  note_file_step(FileStep::Rename, to);
  // The new name is an entry of the folder, which reaches the disk only when the folder does.
  const std::filesystem::path folder = to.parent_path();
  if (auto synced = sync_folder(folder); !synced) return synced;
  note_file_step(FileStep::SyncFolder, folder);
  return {};
}

Result<> create_folders(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return fail(error.message());
  return {};
}

}  // namespace quorbin::util
