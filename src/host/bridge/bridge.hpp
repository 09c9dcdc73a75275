#pragma once
// The web-view backend on this platform: the bridge that serves the embedded page to any browser
// on the loopback interface and carries its invokes and events. As a plugin it starts with the
// application's loop and stops with it. Unless QUORBIN_BRIDGE_PORT names a port, it listens on
// the port of the last run when that is free, so that the pages keep their origin and with it
// their local storage, and on any free port otherwise. At start it writes bridge.json (the URL
// and the token) into the data folder and logs the URL; the token is never logged.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "host/bridge/server.hpp"
#include "host/plugin.hpp"

namespace quorbin::host::bridge {

// QUORBIN_BRIDGE_PORT (0: any free port), none when unset; fails for a value that is not a port.
Result<std::optional<std::uint16_t>> port_from_environment();

class BridgePlugin final : public Plugin {
 public:
  // `desktop_page`: the simulated desktop's page, served at /desktop; the program passes it, since
  // on this platform the simulation is the backend of every window.
  explicit BridgePlugin(std::span<const EmbeddedAsset> desktop_page = {}) : desktop_page_(desktop_page) {}

  std::string_view name() const override { return "bridge"; }
  Result<> start(const App& app) override;
  void stop() override;

  // Known once started.
  const std::string& url() const { return url_; }
  const std::string& token() const { return token_; }
  const std::filesystem::path& bridge_file() const { return bridge_file_; }

 private:
  std::span<const EmbeddedAsset> desktop_page_;
  std::unique_ptr<Server> server_;
  std::string url_;
  std::string token_;
  std::filesystem::path bridge_file_;
};

}  // namespace quorbin::host::bridge
