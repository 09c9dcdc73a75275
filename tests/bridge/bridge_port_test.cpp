#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_context.hpp"
#include "host/app_fixture.hpp"
#include "host/assets/asset_table.hpp"
#include "host/bridge/bridge.hpp"
#include "host/bridge/bridge_file.hpp"
#include "util/log.hpp"

namespace quorbin::bridge_testing {
namespace {

// A data folder that outlives the runs of the bridge started in it.
class PortOfTheLastRun : public ::testing::Test {
 protected:
  PortOfTheLastRun() {
    char folder[] = "/tmp/quorbin-bridge-port-XXXXXX";
    root_ = ::mkdtemp(folder);
    ::setenv("APPDATA", (root_ / "roaming").c_str(), 1);
    ::setenv("LOCALAPPDATA", (root_ / "local").c_str(), 1);
    ::unsetenv("QUORBIN_BRIDGE_PORT");
  }
  ~PortOfTheLastRun() override { std::filesystem::remove_all(root_); }

  std::filesystem::path data_folder() const { return root_ / "roaming" / "com.quorbin.app"; }

  // Starts the bridge in the data folder, stops it again and answers the port it listened on.
  static std::uint16_t run_once() {
    auto plugin = std::make_unique<host::bridge::BridgePlugin>();
    auto* bridge = plugin.get();
    host::Builder builder;
    builder.plugin(std::move(plugin));
    host::testing::RunningApp running(std::move(builder), app_context(host::embedded_asset_table()));
    const std::string& url = bridge->url();
    return static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
  }

  void write_bridge_file(const std::string& text) const {
    std::filesystem::create_directories(data_folder());
    std::ofstream(data_folder() / "bridge.json") << text;
  }

  std::filesystem::path root_;
};

std::vector<std::string> warnings(const log::Capture& logs) {
  std::vector<std::string> texts;
  for (const auto& record : logs.records())
    if (record.level == log::Level::Warn) texts.push_back(record.message);
  return texts;
}

// A listening socket of another program on 127.0.0.1:`port`.
class Squatter {
 public:
  explicit Squatter(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 1) == 0;
  }
  ~Squatter() { ::close(fd_); }
  bool listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

TEST_F(PortOfTheLastRun, IsTakenAgainWhenItIsFree) {
  const auto first = run_once();
  EXPECT_EQ(host::bridge::port_of_bridge_file(data_folder()), first);
  log::Capture logs;
  EXPECT_EQ(run_once(), first);
  EXPECT_TRUE(logs.has(log::Level::Info, "bridge listening on http://127.0.0.1:" + std::to_string(first)));
  EXPECT_TRUE(warnings(logs).empty());
}

TEST_F(PortOfTheLastRun, WhenTakenGivesWayToAnotherAndTheLogSaysThePageSettingsStayBehind) {
  const auto first = run_once();
  Squatter squatter(first);
  ASSERT_TRUE(squatter.listening());
  log::Capture logs;
  const auto second = run_once();
  EXPECT_NE(second, first);
  const auto warned = warnings(logs);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_TRUE(warned[0].starts_with("bridge: the port of the last run is not free (")) << warned[0];
  EXPECT_TRUE(warned[0].ends_with("; the page settings kept at http://127.0.0.1:" + std::to_string(first) +
                               " are not visible at http://127.0.0.1:" + std::to_string(second)))
      << warned[0];
  // The next run keeps the new address.
  EXPECT_EQ(host::bridge::port_of_bridge_file(data_folder()), second);
}

TEST_F(PortOfTheLastRun, APortNamedInTheEnvironmentWins) {
  const auto first = run_once();
  Squatter squatter(first);
  ASSERT_TRUE(squatter.listening());
  ::setenv("QUORBIN_BRIDGE_PORT", "0", 1);
  log::Capture logs;
  EXPECT_NE(run_once(), first);
  ::unsetenv("QUORBIN_BRIDGE_PORT");
  // Any free port was asked for, so the kept one was never tried.
  EXPECT_TRUE(warnings(logs).empty());
}

TEST_F(PortOfTheLastRun, IsReadOnlyFromAnAddressOfOurOwn) {
  EXPECT_EQ(host::bridge::port_of_bridge_file(data_folder()), std::nullopt) << "no file";
  const std::pair<const char*, std::optional<std::uint16_t>> cases[] = {
      {R"({"url":"http://127.0.0.1:43117","token":"t"})", 43117},
      {R"({"url":"http://127.0.0.1:0"})", std::nullopt},
      {R"({"url":"http://127.0.0.1:70000"})", std::nullopt},
      {R"({"url":"http://127.0.0.1:431a"})", std::nullopt},
      {R"({"url":"http://127.0.0.1:"})", std::nullopt},
      {R"({"url":"http://localhost:43117"})", std::nullopt},
      {R"({"url":43117})", std::nullopt},
      {R"(["http://127.0.0.1:43117"])", std::nullopt},
      {R"({"url":"http://127.0.0.1:4311)", std::nullopt},
  };
  for (const auto& [text, port] : cases) {
    write_bridge_file(text);
    EXPECT_EQ(host::bridge::port_of_bridge_file(data_folder()), port) << text;
  }
}

TEST_F(PortOfTheLastRun, AFileThatNamesNoPortMeansAnyFreePort) {
  write_bridge_file("not json");
  const auto port = run_once();
  EXPECT_NE(port, 0);
  EXPECT_EQ(host::bridge::port_of_bridge_file(data_folder()), port);
}

}  // namespace
}  // namespace quorbin::bridge_testing
