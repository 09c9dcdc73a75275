#pragma once
// Whole files read, written and renamed, each failure in the platform's own terms: on POSIX
// systems the C library's text for errno ("No such file or directory"); on Windows the system's
// code and text ("OSError (32): ..."), so that a file another program holds open reads as that
// and not as a question of permissions.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::util {

// The file's bytes, read until its end or until they are more than `limit`: a caller with a limit
// sees a longer answer and refuses it, however large the file is or grows while it is read.
Result<std::string> read_file_up_to(const std::filesystem::path& path, std::uint64_t limit);

// Creates the file, or empties the one that exists, and writes `bytes`; they have been handed to
// the system when it succeeds.
Result<> write_file(const std::filesystem::path& path, std::string_view bytes);

// As write_file, and the bytes are on the disk when it succeeds, not only in the system's cache.
Result<> write_and_sync_file(const std::filesystem::path& path, std::string_view bytes);

// Renames `from` to `to`, replacing a file that `to` names, and returns once the new name is on
// the disk: on Windows the move is written through, elsewhere the folder of `to` is synced after
// it. When only that sync fails, the file has its new name all the same.
Result<> rename_over(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the folder and every missing folder above it; one that exists already is success.
Result<> create_folders(const std::filesystem::path& path);

}  // namespace quorbin::util
