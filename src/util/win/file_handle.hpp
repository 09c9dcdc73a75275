#pragma once
// Windows: files opened and written through the system's own calls, whose failures keep the
// system's code and text.
#include <filesystem>
#include <memory>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::util {

struct FileHandleCloser {
  void operator()(void* handle) const;
};
using FileHandle = std::unique_ptr<void, FileHandleCloser>;

// CreateFileW with `access` and `disposition` (CREATE_NEW, OPEN_EXISTING ...), shared for reading
// and writing as the C library opens files, so that other programs may go on using a file while
// the program has it open.
Result<FileHandle> open_file_handle(const std::filesystem::path& path, unsigned long access, unsigned long disposition);

// Writes every byte of `bytes` to the file.
Result<> write_all(void* file, std::string_view bytes);

}  // namespace quorbin::util
