#pragma once
// Reading a file whole, for callers that hand its bytes on as they are.
#include <filesystem>
#include <string>

#include "util/error.hpp"

namespace quorbin::util {

// The file's bytes. The failure is the system's text for why the file could not be opened, or
// the text of EIO when reading it broke off.
Result<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace quorbin::util
