#include "host/bridge/bridge_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "util/read_file.hpp"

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

constexpr std::string_view kUrlPrefix = "http://127.0.0.1:";

}  // namespace

std::string bridge_url(std::uint16_t port) { return std::string(kUrlPrefix) + std::to_string(port); }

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

std::optional<std::uint16_t> port_of_bridge_file(const std::filesystem::path& folder) {
  auto text = util::read_whole_file(folder / kBridgeFileName);
  if (!text) return std::nullopt;
  auto written = nlohmann::json::parse(*text, nullptr, false);
  if (!written.is_object() || !written.contains("url") || !written["url"].is_string()) return std::nullopt;
  const auto& url = written["url"].get_ref<const std::string&>();
  if (!url.starts_with(kUrlPrefix)) return std::nullopt;
  const std::string_view digits = std::string_view(url).substr(kUrlPrefix.size());
  std::uint16_t port = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (ec != std::errc{} || end != digits.data() + digits.size() || port == 0) return std::nullopt;
  return port;
}

}  // namespace quorbin::host::bridge
