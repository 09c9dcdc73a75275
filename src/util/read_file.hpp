#pragma once
// Reading a file whole, for callers that hand its bytes on as they are.
#include <filesystem>
#include <string>

#include "util/error.hpp"

namespace quorbin::util {

// The file's bytes. The failure is the platform's text for why the file could not be opened or
// read (util/file_access.hpp).
Result<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace quorbin::util
