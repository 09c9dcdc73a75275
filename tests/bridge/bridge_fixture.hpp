#pragma once
// A running application with the bridge and the program's real context, a temporary data folder,
// and the commands the tests need; plus HTTP requests through libcurl.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_context.hpp"
#include "bridge/ws_client.hpp"
#include "host/app_fixture.hpp"
#include "host/bridge/bridge.hpp"
#include "util/log.hpp"

namespace quorbin::bridge_testing {

struct HttpAnswer {
  long status = 0;
  std::string body;
  std::map<std::string, std::string> headers;  // names lower-cased
};

// One /sim request and its whole reply.
nlohmann::json sim_ask(WsClient& sim, const nlohmann::json& request);

// A GET of `target` on the bridge; `headers` replace curl's own (e.g. "Host: localhost:1").
HttpAnswer http_get(std::uint16_t port, const std::string& target, const std::vector<std::string>& headers = {});

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() : BridgeTest(std::span<const host::EmbeddedAsset>{}) {}
  // A bridge that serves `desktop_page` at /desktop, as the program's does.
  explicit BridgeTest(std::span<const host::EmbeddedAsset> desktop_page);
  ~BridgeTest() override;

  std::uint16_t port() const { return port_; }
  const std::string& token() const { return bridge_->token(); }
  const host::bridge::BridgePlugin& bridge() const { return *bridge_; }
  const host::App& app() const { return running_->app(); }
  std::string host_header() const { return "Host: 127.0.0.1:" + std::to_string(port_); }
  std::string origin_header() const { return "Origin: http://127.0.0.1:" + std::to_string(port_); }
  std::string cookie_header() const { return "Cookie: quorbin=" + token(); }
  // An admitted WebSocket to `target`.
  std::unique_ptr<WsClient> connect(const std::string& target) const;

  std::filesystem::path data_root_;
  log::Capture logs_;

 private:
  std::optional<host::Responder> held_;  // the answer of "answer_later", given by "release"
  std::mutex held_mutex_;
  host::bridge::BridgePlugin* bridge_ = nullptr;
  std::unique_ptr<host::testing::RunningApp> running_;
  std::uint16_t port_ = 0;
};

}  // namespace quorbin::bridge_testing
