#include <charconv>
#include <cstdlib>

#include "host/bridge/bridge.hpp"
#include "host/bridge/bridge_file.hpp"
#include "host/bridge/token.hpp"
#include "util/log.hpp"

namespace quorbin::host::bridge {
namespace {

constexpr std::string_view kBridgePluginTarget = "quorbin_lib::host::bridge";

}  // namespace

Result<std::uint16_t> port_from_environment() {
  const char* value = std::getenv("QUORBIN_BRIDGE_PORT");
  if (value == nullptr) return 0;
  const std::string_view text(value);
  std::uint16_t port = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
    return fail("QUORBIN_BRIDGE_PORT is not a port number: {}", text);
  return port;
}

Result<> BridgePlugin::start(const App& app) {
  auto port = port_from_environment();
  if (!port) return std::unexpected(port.error());
  auto folder = app.data_folder();
  if (!folder) return std::unexpected(folder.error());
  token_ = new_token();
  auto server = Server::start(app, *port, token_, desktop_page_);
  if (!server) return std::unexpected(server.error());
  server_ = std::move(*server);
  url_ = fmt::format("http://127.0.0.1:{}", server_->port());
  auto written = write_bridge_file(*folder, url_, token_);
  if (!written) return std::unexpected(written.error());
  bridge_file_ = *written;
  log::info(kBridgePluginTarget, "bridge listening on {}", url_);
  return {};
}

void BridgePlugin::stop() { server_.reset(); }

}  // namespace quorbin::host::bridge
