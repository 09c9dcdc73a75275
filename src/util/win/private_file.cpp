// Windows: the system's own file calls, whose failures keep the system's code. A file created
// with the default security inherits the folder's permissions, and the program's folders are in
// the user's own profile, which only the user (and the system's administrators) may read.
#include "util/private_file.hpp"

#include <windows.h>

#include "util/file_steps.hpp"
#include "util/path_text.hpp"
#include "util/win/file_handle.hpp"
#include "util/win/last_error.hpp"

namespace quorbin::util {

Result<> create_private_file(const std::filesystem::path& path, std::string_view contents) {
  auto file = open_file_handle(path, GENERIC_WRITE, CREATE_NEW);
  if (!file) return fail("cannot create {}: {}", util::path_to_utf8(path), file.error().message);
  if (auto written = write_all(file->get(), contents); !written) return written;
  note_file_step(FileStep::Write, path);
  if (!::FlushFileBuffers(file->get())) return fail(last_error_text());
  note_file_step(FileStep::Sync, path);
  return {};
}

}  // namespace quorbin::util
