#include "commands/read_file.hpp"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "store/image_paths.hpp"

namespace quorbin::commands {
namespace {

std::string system_text(int code) { return std::error_code(code, std::generic_category()).message(); }

}  // namespace

Result<std::string> read_stored_image(const std::filesystem::path& thumbnails_dir, std::string_view stored) {
  auto path = store::stored_image_path(thumbnails_dir, stored);
  if (!path) return fail(system_text(EINVAL));
  errno = 0;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return fail(system_text(errno ? errno : EIO));
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail(system_text(EIO));
  return bytes;
}

}  // namespace quorbin::commands
