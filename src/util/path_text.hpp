#pragma once
// The one way between the program's text (UTF-8 std::string) and std::filesystem::path. The
// path's own narrow constructor and string() go through the C library's code page on Windows,
// which garbles or refuses any name outside it, such as a profile folder named in Cyrillic.
#include <filesystem>
#include <string>
#include <string_view>

namespace quorbin::util {

// The path that UTF-8 `text` names; ill-formed sequences become U+FFFD where the system's paths
// are UTF-16.
std::filesystem::path path_from_utf8(std::string_view text);

// `path` as UTF-8, for file names, log lines, JSON values and error texts; on Windows an unpaired
// surrogate in a file name becomes U+FFFD.
std::string path_to_utf8(const std::filesystem::path& path);

}  // namespace quorbin::util
