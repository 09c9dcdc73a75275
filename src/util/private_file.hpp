#pragma once
// Files that only this user may read, written whole and flushed to the disk before they count.
#include <filesystem>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::util {

// Creates `path`, which must not exist yet, readable and writable by this user only, writes
// `contents` and flushes them to the disk. The failure names the step and the system's reason;
// a file that was created stays behind for the caller to remove.
Result<> create_private_file(const std::filesystem::path& path, std::string_view contents);

}  // namespace quorbin::util
