#include "backup/read_file.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <variant>

#include "util/clock.hpp"
#include "util/open_file.hpp"

namespace quorbin::backup {
namespace {

using namespace std::chrono_literals;

constexpr std::array<util::Nanos, 3> kWaits{150ms, 300ms, 450ms};

struct TooLarge {
  std::uint64_t size;
};

std::string too_large_text(std::uint64_t size) {
  return fmt::format("backup file too large: {} bytes (max {})", size, BACKUP_MAX_BYTES);
}

std::string system_text(int error) { return std::error_code(error, std::generic_category()).message(); }

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The whole file, reading no further than one byte past the limit, whatever the metadata said:
// a file that grows while it is read is refused as soon as it passes the limit.
std::variant<std::string, TooLarge, Error> read_limited(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(util::open_file(path, "rb"));
  if (!file) return Error{system_text(errno)};
  std::string bytes;
  std::array<char, 1 << 16> buffer{};
  for (;;) {
    std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
    bytes.append(buffer.data(), n);
    if (bytes.size() > BACKUP_MAX_BYTES) return TooLarge{bytes.size()};
    if (n < buffer.size()) break;
  }
  if (std::ferror(file.get())) return Error{system_text(errno != 0 ? errno : EIO)};
  return bytes;
}

}  // namespace

Result<std::string> read_backup_file(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > BACKUP_MAX_BYTES) return fail(too_large_text(size));

  Error last{""};
  for (std::size_t attempt = 0;; ++attempt) {
    auto read = read_limited(path);
    if (auto* bytes = std::get_if<std::string>(&read)) return std::move(*bytes);
    if (auto* large = std::get_if<TooLarge>(&read)) return fail(too_large_text(large->size));
    last = std::get<Error>(std::move(read));
    util::clock().sleep_for(kWaits[attempt]);
    if (attempt + 1 == kWaits.size()) return std::unexpected(std::move(last));
  }
}

}  // namespace quorbin::backup
