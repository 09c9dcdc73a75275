#include "backup/read_file.hpp"

#include <array>
#include <chrono>
#include <system_error>

#include "util/clock.hpp"
#include "util/file_access.hpp"

namespace quorbin::backup {
namespace {

using namespace std::chrono_literals;

constexpr std::array<util::Nanos, 3> kWaits{150ms, 300ms, 450ms};

std::string too_large_text(std::uint64_t size) {
  return fmt::format("backup file too large: {} bytes (max {})", size, BACKUP_MAX_BYTES);
}

}  // namespace

Result<std::string> read_backup_file(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > BACKUP_MAX_BYTES) return fail(too_large_text(size));

  for (std::size_t attempt = 0;; ++attempt) {
    // The read stops once the bytes pass the limit, whatever the metadata said: a file that grows
    // while it is read is refused as soon as it is too large.
    auto read = util::read_file_up_to(path, BACKUP_MAX_BYTES);
    if (read && read->size() > BACKUP_MAX_BYTES) return fail(too_large_text(read->size()));
    if (read) return read;
    util::clock().sleep_for(kWaits[attempt]);
    if (attempt + 1 == kWaits.size()) return read;
  }
}

}  // namespace quorbin::backup
