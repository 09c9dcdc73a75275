// Windows: the system's own file calls, whose failures keep the system's code. The C library
// folds them into errno, where a sharing violation (another program has the file open) and a
// missing folder become "Permission denied" and "No such file or directory".
#include "util/file_access.hpp"

#include <windows.h>

#include <array>

#include "util/win/file_handle.hpp"
#include "util/win/last_error.hpp"

namespace quorbin::util {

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
  auto file = open_file_handle(path, GENERIC_WRITE, CREATE_ALWAYS);
  if (!file) return std::unexpected(std::move(file.error()));
  if (auto written = write_all(file->get(), bytes); !written) return written;
  if (!::CloseHandle(file->release())) return fail(last_error_text());
  return {};
}

Result<> rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
    return fail(last_error_text());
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
