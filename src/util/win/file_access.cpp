// Windows: the system's own file calls, whose failures keep the system's code. The C library
// folds them into errno, where a sharing violation (another program has the file open) and a
// missing folder become "Permission denied" and "No such file or directory".
#include "util/file_access.hpp"

#include <windows.h>

#include <array>

#include "util/file_steps.hpp"
#include "util/win/file_handle.hpp"
#include "util/win/last_error.hpp"

namespace quorbin::util {
namespace {

// The file, created or emptied, with `bytes` written into it.
Result<FileHandle> opened_with(const std::filesystem::path& path, std::string_view bytes) {
  auto file = open_file_handle(path, GENERIC_WRITE, CREATE_ALWAYS);
  if (!file) return std::unexpected(std::move(file.error()));
  if (auto written = write_all(file->get(), bytes); !written) return std::unexpected(std::move(written.error()));
  return std::move(*file);
}

Result<> closed(FileHandle file) {
  if (!::CloseHandle(file.release())) return fail(last_error_text());
  return {};
}

}  // namespace

Result<std::string> read_file_up_to(const std::filesystem::path& path, std::uint64_t limit) {
  auto file = open_file_handle(path, GENERIC_READ, OPEN_EXISTING);
  if (!file) return std::unexpected(std::move(file.error()));
  std::string bytes;
  std::array<char, 1 << 16> buffer{};
  while (bytes.size() <= limit) {
    DWORD n = 0;
    if (!::ReadFile(file->get(), buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr))
      return fail(last_error_text());
    if (n == 0) break;
    bytes.append(buffer.data(), n);
  }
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
  note_file_step(FileStep::Write, path);
  if (!::FlushFileBuffers(file->get())) return fail(last_error_text());
  note_file_step(FileStep::Sync, path);
  return closed(std::move(*file));
}

// Written through, the move has reached the disk, the folder's entry included, when it returns.
Result<> rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!::MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH))
    return fail(last_error_text());
  note_file_step(FileStep::Rename, to);
  return {};
}

Result<> create_folders(const std::filesystem::path& path) {
  if (path.empty()) return {};
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {};
    // A file of that name: the folder cannot be made.
    ::SetLastError(ERROR_ALREADY_EXISTS);
    return fail(last_error_text());
  }
  if (const auto parent = path.parent_path(); parent != path)
    if (auto made = create_folders(parent); !made) return made;
  // Another program may make it meanwhile.
  if (!::CreateDirectoryW(path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    return fail(last_error_text());
  return {};
}

}  // namespace quorbin::util
