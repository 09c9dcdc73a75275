#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.hpp"
#include "host/bridge/bridge_file.hpp"
#include "host/bridge/token.hpp"
#include "util/file_step_recorder.hpp"
#include "util/scratch_file.hpp"

namespace quorbin::bridge_testing {
namespace {

using BridgeFile = BridgeTest;

TEST_F(BridgeFile, HoldsTheUrlAndTokenForTheOwnerAlone) {
  const auto path = data_root_ / "roaming" / "com.quorbin.app" / "bridge.json";
  ASSERT_EQ(bridge().bridge_file(), path);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
  std::ifstream in(path);
  auto written = nlohmann::json::parse(in);
  EXPECT_EQ(written, (nlohmann::json{{"url", "http://127.0.0.1:" + std::to_string(port())}, {"token", token()}}));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

// Synced before its rename, as every file is that takes another's name, and its folder after it, so
// that a power cut leaves the last run's file or this one's.
TEST(BridgeFileOnDisk, ReachesTheDiskBeforeItsNameAndItsNameAfterIt) {
  const auto folder = test::scratch_file("data");
  test::FileStepRecorder recorder;
  auto written = host::bridge::write_bridge_file(folder, "http://127.0.0.1:4311", "token");
  ASSERT_TRUE(written) << written.error().message;
  EXPECT_EQ(recorder.steps(), test::replaced_through(folder / "bridge.json.tmp", folder / "bridge.json"));
}

TEST_F(BridgeFile, TheUrlIsLoggedAndTheTokenNever) {
  EXPECT_TRUE(logs_.has(log::Level::Info, "bridge listening on http://127.0.0.1:" + std::to_string(port())));
  auto page = connect("/ipc?label=main");
  page->send_text("{broken");
  EXPECT_EQ(page->read_text(), R"({"kind":"reject","id":null,"error":"the frame is not JSON"})");
  EXPECT_TRUE(logs_.has(log::Level::Warn, "refusing a page's frame: the frame is not JSON"));
  for (const auto& record : logs_.records()) EXPECT_EQ(record.message.find(token()), std::string::npos) << record.message;
}

TEST(Token, IsSixtyFourHexDigitsAndNewEachTime) {
  auto first = host::bridge::new_token();
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(first, host::bridge::new_token());
  EXPECT_TRUE(host::bridge::same_token(first, first));
  EXPECT_FALSE(host::bridge::same_token(first.substr(1), first));
  EXPECT_FALSE(host::bridge::same_token("", ""));
}

TEST(Port, ComesFromTheEnvironment) {
  ::unsetenv("QUORBIN_BRIDGE_PORT");
  EXPECT_EQ(host::bridge::port_from_environment(), std::nullopt);
  ::setenv("QUORBIN_BRIDGE_PORT", "0", 1);
  EXPECT_EQ(host::bridge::port_from_environment(), 0);
  ::setenv("QUORBIN_BRIDGE_PORT", "18234", 1);
  EXPECT_EQ(host::bridge::port_from_environment(), 18234);
  for (const char* bad : {"", "70000", "12a", "-1"}) {
    ::setenv("QUORBIN_BRIDGE_PORT", bad, 1);
    EXPECT_FALSE(host::bridge::port_from_environment()) << bad;
  }
}

}  // namespace
}  // namespace quorbin::bridge_testing
