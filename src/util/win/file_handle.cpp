#include "util/win/file_handle.hpp"

#include <windows.h>

#include <algorithm>

#include "util/win/last_error.hpp"

namespace quorbin::util {

void FileHandleCloser::operator()(void* handle) const { ::CloseHandle(handle); }

Result<FileHandle> open_file_handle(const std::filesystem::path& path, unsigned long access, unsigned long disposition) {
  HANDLE handle = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return fail(last_error_text());
  return FileHandle(handle);
}

Result<> write_all(void* file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    DWORD n = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &n, nullptr)) return fail(last_error_text());
    bytes.remove_prefix(n);
  }
  return {};
}

}  // namespace quorbin::util
