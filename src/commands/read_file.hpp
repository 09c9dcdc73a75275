#pragma once
// Reading an item's stored image file whole, for the commands that hand images to the page.
#include <filesystem>
#include <string>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::commands {

// `stored` is the path relative to the thumbnails folder; a path that would lead out of it is
// refused like a file that cannot be opened. The failure is the system's text.
Result<std::string> read_stored_image(const std::filesystem::path& thumbnails_dir, std::string_view stored);

}  // namespace quorbin::commands
