#include "host/bridge/bridge_file.hpp"

#include <system_error>

#include <nlohmann/json.hpp>

#include "util/private_file.hpp"

namespace quorbin::host::bridge {

Result<std::filesystem::path> write_bridge_file(const std::filesystem::path& folder, std::string_view url,
                                                std::string_view token) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail("cannot create {}: {}", folder.string(), ec.message());
  const auto target = folder / kBridgeFileName;
  const auto temporary = folder / (std::string(kBridgeFileName) + ".tmp");
  const std::string text = nlohmann::ordered_json{{"url", url}, {"token", token}}.dump();
  std::filesystem::remove(temporary, ec);
  auto written = util::create_private_file(temporary, text);
  if (written) std::filesystem::rename(temporary, target, ec);
  if (!written || ec) {
    std::filesystem::remove(temporary, ec);
    return fail("cannot write {}: {}", target.string(), written ? ec.message() : written.error().message);
  }
  return target;
}

}  // namespace quorbin::host::bridge
