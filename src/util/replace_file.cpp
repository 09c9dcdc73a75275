#include "util/replace_file.hpp"

#include <system_error>
#include <utility>

#include "util/file_access.hpp"

namespace quorbin::util {

std::expected<void, ReplaceFailure> replace_file(const std::filesystem::path& target,
                                                 const std::filesystem::path& temporary, std::string_view bytes) {
  auto abandon = [&](ReplaceFailure::Step step, Error error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return std::unexpected(ReplaceFailure{step, std::move(error)});
  };
  if (auto written = write_and_sync_file(temporary, bytes); !written)
    return abandon(ReplaceFailure::Step::Write, std::move(written.error()));
  if (auto renamed = rename_over(temporary, target); !renamed)
    return abandon(ReplaceFailure::Step::Rename, std::move(renamed.error()));
  return {};
}

}  // namespace quorbin::util
