#pragma once
// Where item images live. The database records image paths relative to the thumbnails folder,
// written with the Windows separator so that the same database reads the same on every machine;
// stored_image_path turns such a text into a real path on this one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "util/uuid.hpp"

namespace quorbin::store {

// "3f\9a\3f9a….webp": two folders named by the first four hex digits of the id, then the file
// named by all 32 digits.
std::string thumbnail_rel_path(const util::Uuid& id);

// `stored` (either separator) joined to `thumbnails_dir`. None for a text that could lead out of
// the folder (absolute, with a drive, with "." or ".." parts or empty parts), so a hand-edited row
// can never make the program read or remove a file elsewhere.
std::optional<std::filesystem::path> stored_image_path(const std::filesystem::path& thumbnails_dir,
                                                       std::string_view stored);

// Removes the image file a column names, if any; a missing file or a failed removal is ignored.
void remove_stored_image(const std::filesystem::path& thumbnails_dir, const std::optional<std::string>& stored);

}  // namespace quorbin::store
