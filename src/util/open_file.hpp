#pragma once
// std::fopen for a path in the platform's own form (UTF-16 on Windows, bytes elsewhere).
#include <cstdio>
#include <filesystem>

namespace quorbin::util {

// As std::fopen(path, mode): null with errno set when the file cannot be opened.
std::FILE* open_file(const std::filesystem::path& path, const char* mode);

}  // namespace quorbin::util
