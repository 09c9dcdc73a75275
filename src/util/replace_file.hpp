#pragma once
// A file replaced whole through a temporary file beside it, so that readers see the old content
// or the new, never a part of it, and so that after a crash or a power cut the file holds one of
// the two: its new bytes reach the disk before the rename, and the rename reaches it too.
#include <expected>
#include <filesystem>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::util {

struct ReplaceFailure {
  enum class Step {
    Write,   // the temporary file could not be written or synced; the target is untouched
    Rename,  // the temporary file could not take the target's name, or the new name not be synced
  };
  Step step;
  Error error;
};

// Writes `bytes` to `temporary`, syncs it and renames it over `target`; a temporary file that a
// failure leaves behind is removed.
std::expected<void, ReplaceFailure> replace_file(const std::filesystem::path& target,
                                                 const std::filesystem::path& temporary, std::string_view bytes);

}  // namespace quorbin::util
