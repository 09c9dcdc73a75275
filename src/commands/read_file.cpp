#include "commands/read_file.hpp"

#include <system_error>

#include "store/image_paths.hpp"
#include "util/read_file.hpp"

namespace quorbin::commands {

Result<std::string> read_stored_image(const std::filesystem::path& thumbnails_dir, std::string_view stored) {
  auto path = store::stored_image_path(thumbnails_dir, stored);
  if (!path) return fail(std::make_error_code(std::errc::invalid_argument).message());
  return util::read_whole_file(*path);
}

}  // namespace quorbin::commands
