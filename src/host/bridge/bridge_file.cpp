#include "host/bridge/bridge_file.hpp"

#include <charconv>
#include <system_error>

#include <nlohmann/json.hpp>

#include "util/file_access.hpp"
#include "util/path_text.hpp"
#include "util/private_file.hpp"
#include "util/read_file.hpp"

namespace quorbin::host::bridge {
namespace {

constexpr std::string_view kUrlPrefix = "http://127.0.0.1:";

}  // namespace

std::string bridge_url(std::uint16_t port) { return std::string(kUrlPrefix) + std::to_string(port); }

Result<std::filesystem::path> write_bridge_file(const std::filesystem::path& folder, std::string_view url,
                                                std::string_view token) {
  if (auto made = util::create_folders(folder); !made)
    return fail("cannot create {}: {}", util::path_to_utf8(folder), made.error().message);
  const auto target = folder / kBridgeFileName;
  const auto temporary = folder / util::path_from_utf8(std::string(kBridgeFileName) + ".tmp");
  const std::string text = nlohmann::ordered_json{{"url", url}, {"token", token}}.dump();
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  auto written = util::create_private_file(temporary, text);
  if (written) written = util::rename_over(temporary, target);
  if (!written) {
    std::filesystem::remove(temporary, ignored);
    return fail("cannot write {}: {}", util::path_to_utf8(target), written.error().message);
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
