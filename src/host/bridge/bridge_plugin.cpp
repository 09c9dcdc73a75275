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

Result<std::optional<std::uint16_t>> port_from_environment() {
  const char* value = std::getenv("QUORBIN_BRIDGE_PORT");
  if (value == nullptr) return std::nullopt;
  const std::string_view text(value);
  std::uint16_t port = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
    return fail("QUORBIN_BRIDGE_PORT is not a port number: {}", text);
  return port;
}

Result<> BridgePlugin::start(const App& app) {
  auto asked = port_from_environment();
  if (!asked) return std::unexpected(asked.error());
  auto folder = app.data_folder();
  if (!folder) return std::unexpected(folder.error());
  // The pages' local storage belongs to their origin, so the port of the last run keeps the page
  // settings; a port named in the environment wins.
  const auto kept = asked->has_value() ? std::nullopt : port_of_bridge_file(*folder);
  token_ = new_token();
  const std::uint16_t port = asked->value_or(kept.value_or(0));
  auto server = Server::start(app, port, token_, desktop_page_);
  if (!server && kept) {
    const std::string refusal = server.error().message;
    server = Server::start(app, 0, token_, desktop_page_);
    if (server)
      log::warn(kBridgePluginTarget,
                "bridge: the port of the last run is not free ({}); the page settings kept at {} are not visible at {}",
                refusal, bridge_url(port), bridge_url((*server)->port()));
  }
  if (!server) return std::unexpected(server.error());
  server_ = std::move(*server);
  url_ = bridge_url(server_->port());
  auto written = write_bridge_file(*folder, url_, token_);
  if (!written) return std::unexpected(written.error());
  bridge_file_ = *written;
  log::info(kBridgePluginTarget, "bridge listening on {}", url_);
  return {};
}

void BridgePlugin::stop() { server_.reset(); }

}  // namespace quorbin::host::bridge
