#include "store/image_paths.hpp"

#include <algorithm>
#include <system_error>

#include "util/path_text.hpp"

namespace quorbin::store {

std::string thumbnail_rel_path(const util::Uuid& id) {
  std::string hex = util::to_simple(id);
  return hex.substr(0, 2) + '\\' + hex.substr(2, 2) + '\\' + hex + ".webp";
}

std::optional<std::filesystem::path> stored_image_path(const std::filesystem::path& thumbnails_dir,
                                                       std::string_view stored) {
  if (stored.empty()) return std::nullopt;
  std::filesystem::path out = thumbnails_dir;
  std::size_t pos = 0;
  for (;;) {
    std::size_t end = std::min(stored.find_first_of("\\/", pos), stored.size());
    std::string_view part = stored.substr(pos, end - pos);
    if (part.empty() || part == "." || part == ".." || part.find(':') != std::string_view::npos)
      return std::nullopt;
    out /= util::path_from_utf8(part);
    if (end == stored.size()) return out;
    pos = end + 1;
  }
}

void remove_stored_image(const std::filesystem::path& thumbnails_dir, const std::optional<std::string>& stored) {
  if (!stored) return;
  auto path = stored_image_path(thumbnails_dir, *stored);
  std::error_code ignored;
  if (path) std::filesystem::remove(*path, ignored);
}

}  // namespace quorbin::store
