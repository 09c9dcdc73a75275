#include "host/bridge/bridge_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

namespace quorbin::host::bridge {
namespace {

Result<> write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("{}", std::strerror(errno));
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

Result<std::filesystem::path> write_bridge_file(const std::filesystem::path& folder, std::string_view url,
                                                std::string_view token) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail("cannot create {}: {}", folder.string(), ec.message());
  const auto target = folder / kBridgeFileName;
  const auto temporary = folder / (std::string(kBridgeFileName) + ".tmp");
  const std::string text = nlohmann::ordered_json{{"url", url}, {"token", token}}.dump();
  std::filesystem::remove(temporary, ec);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot create {}: {}", temporary.string(), std::strerror(errno));
  auto written = write_all(fd, text);
  if (written && ::fsync(fd) != 0) written = fail("{}", std::strerror(errno));
  ::close(fd);
  if (written) std::filesystem::rename(temporary, target, ec);
  if (!written || ec) {
    std::filesystem::remove(temporary, ec);
    return fail("cannot write {}: {}", target.string(), written ? ec.message() : written.error().message);
  }
  return target;
}

}  // namespace quorbin::host::bridge
