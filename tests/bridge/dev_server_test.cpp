// The windows' pages from the page's development server: what is handed to it, what comes back,
// and what stays the bridge's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "bridge/bridge_fixture.hpp"
#include "host/bridge/dev_server.hpp"
#include "link_preview/test_http_server.hpp"

namespace quorbin::bridge_testing {
namespace {

using link_preview::testing::Reply;
using link_preview::testing::TestHttpServer;

struct PortCase {
  std::string address;
  std::optional<std::uint16_t> port;  // none: the address names no server
  bool fails;
};

TEST(DevServerAddress, OnlyThisMachinesLoopbackAddressIsTaken) {
  const PortCase cases[] = {
      {"", std::nullopt, false},
      {"http://127.0.0.1:1420", 1420, false},
      {"http://127.0.0.1:1420/", 1420, false},
      {"http://localhost:1420", std::nullopt, true},
      {"http://10.0.0.7:1420", std::nullopt, true},
      {"http://127.0.0.1:1420@example.com", std::nullopt, true},
      {"http://127.0.0.1:1420/page", std::nullopt, true},
      {"https://127.0.0.1:1420", std::nullopt, true},
      {"http://127.0.0.1", std::nullopt, true},
      {"http://127.0.0.1:", std::nullopt, true},
      {"http://127.0.0.1:0", std::nullopt, true},
      {"http://127.0.0.1:65536", std::nullopt, true},
      {"1420", std::nullopt, true},
  };
  for (const auto& c : cases) {
    auto port = host::bridge::dev_server_port(c.address);
    EXPECT_EQ(!port, c.fails) << c.address;
    EXPECT_EQ(port.value_or(std::nullopt), c.port) << c.address;
  }
}

constexpr std::string_view kDevPage =
    "<!doctype html><html><head><script type=\"module\" src=\"/@vite/client\"></script></head></html>";

// A stand-in for the development server, named by QUORBIN_DEV_SERVER while the bridge starts
// when `named`.
class StubDevServer {
 public:
  explicit StubDevServer(bool named) {
    server.serve("/index.html", Reply{200, {{"Content-Type", "text/html"}}, std::string(kDevPage)});
    server.serve("/src/main.tsx", Reply{200, {{"Content-Type", "text/javascript"}, {"Cache-Control", "no-cache"}}, "export {};"});
    server.serve("/missing.js", Reply{404, {{"Content-Type", "text/plain"}}, "no such file"});
    if (named) ::setenv("QUORBIN_DEV_SERVER", server.url("127.0.0.1", "").c_str(), 1);
  }
  ~StubDevServer() { ::unsetenv("QUORBIN_DEV_SERVER"); }

  TestHttpServer server;
};

class DevServerPages : public StubDevServer, public BridgeTest {
 protected:
  DevServerPages() : StubDevServer(true) {}
};

class NoDevServer : public StubDevServer, public BridgeTest {
 protected:
  NoDevServer() : StubDevServer(false) {}
};

TEST_F(DevServerPages, AWindowsPageComesFromItToldItsLabel) {
  auto answer = http_get(port(), "/w/quickpaste/index.html?window=quickpaste",
                         {host_header(), cookie_header(), "Accept-Encoding: gzip, br"});
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.headers["content-type"], "text/html");
  const std::string head = "<!doctype html><html><head>";
  const std::string globals = "<script>window.__QUORBIN__={\"label\":\"quickpaste\"};";
  ASSERT_TRUE(answer.body.starts_with(head + globals)) << answer.body;
  EXPECT_TRUE(answer.body.ends_with(kDevPage.substr(head.size()))) << answer.body;

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/index.html?window=quickpaste");
  EXPECT_EQ(requests[0].headers["host"], "127.0.0.1:" + std::to_string(server.port()));
  // The bridge's token stays with the bridge, and the page comes uncompressed for its script.
  EXPECT_FALSE(requests[0].headers.contains("cookie"));
  EXPECT_FALSE(requests[0].headers.contains("accept-encoding"));
}

TEST_F(DevServerPages, OtherFilesComeFromItAsTheyAre) {
  struct Case {
    std::string target;
    std::string asked;  // the target the development server sees
    long status;
    std::string body;
    std::string content_type;
  } cases[] = {
      {"/src/main.tsx?t=1", "/src/main.tsx?t=1", 200, "export {};", "text/javascript"},
      {"/w/main/src/main.tsx", "/src/main.tsx", 200, "export {};", "text/javascript"},
      {"/missing.js", "/missing.js", 404, "no such file", "text/plain"},
      {"/w/main/missing.js", "/missing.js", 404, "no such file", "text/plain"},
      {"/desktop", "/desktop", 404, "", ""},
  };
  for (const auto& c : cases) {
    const auto before = server.requests().size();
    auto answer = http_get(port(), c.target, {host_header(), cookie_header()});
    EXPECT_EQ(answer.status, c.status) << c.target;
    EXPECT_EQ(answer.body, c.body) << c.target;
    EXPECT_EQ(answer.headers["content-type"], c.content_type) << c.target;
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), before + 1) << c.target;
    EXPECT_EQ(requests.back().target, c.asked);
  }
  EXPECT_EQ(http_get(port(), "/src/main.tsx", {host_header(), cookie_header()}).headers["cache-control"], "no-cache");
  // Its "Connection: close" is its own connection's: the browser's stays open.
  EXPECT_FALSE(http_get(port(), "/src/main.tsx", {host_header(), cookie_header()}).headers.contains("connection"));
}

TEST_F(DevServerPages, AdmissionAndTheBridgesOwnPathsStayWithTheBridge) {
  EXPECT_EQ(http_get(port(), "/w/main/index.html", {host_header()}).status, 403);
  EXPECT_EQ(http_get(port(), "/w/main/index.html", {"Host: localhost:" + std::to_string(port()), cookie_header()}).status, 403);
  WsClient foreign(port(), "/?token=abc", {host_header(), "Origin: http://localhost:1420", cookie_header()});
  EXPECT_EQ(foreign.status(), 403);
  auto landing = http_get(port(), "/?token=" + token(), {host_header()});
  EXPECT_EQ(landing.status, 302);
  EXPECT_EQ(landing.headers["location"], "/w/main/index.html");
  auto page = connect("/ipc?label=main");
  page->send_text(R"({"kind":"invoke","id":1,"cmd":"echo","args":{}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":1,"value":{}})");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(DevServerPages, ItsHotReloadSocketIsJoinedToTheBrowsers) {
  // An unmasked text frame "hello", as a server sends it, after the upgrade's answer.
  server.serve("/", Reply{101, {{"Upgrade", "websocket"}, {"Connection", "Upgrade"}}, std::string("\x81\x05hello")});
  WsClient socket(port(), "/?token=its-own", {host_header(), origin_header(), cookie_header(), "Sec-WebSocket-Protocol: vite-hmr"});
  ASSERT_EQ(socket.status(), 101);
  EXPECT_EQ(socket.read_text(), "hello");
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/?token=its-own");
  EXPECT_EQ(requests[0].headers["host"], "127.0.0.1:" + std::to_string(server.port()));
  EXPECT_EQ(requests[0].headers["upgrade"], "websocket");
  EXPECT_EQ(requests[0].headers["sec-websocket-protocol"], "vite-hmr");
  EXPECT_EQ(requests[0].headers["sec-websocket-key"], "dGhlIHNhbXBsZSBub25jZQ==");
  EXPECT_FALSE(requests[0].headers.contains("cookie"));
}

TEST_F(NoDevServer, WithoutTheVariableTheEmbeddedPageIsServed) {
  auto answer = http_get(port(), "/w/main/index.html", {host_header(), cookie_header()});
  const std::string embedded = host::decompress_asset(*host::find_asset(host::embedded_asset_table(), "/index.html"));
  EXPECT_TRUE(answer.body.ends_with(embedded.substr(embedded.find("<script")))) << answer.body;
  EXPECT_EQ(http_get(port(), "/src/main.tsx", {host_header(), cookie_header()}).body, embedded);
  WsClient hot_reload(port(), "/?token=its-own", {host_header(), origin_header(), cookie_header()});
  EXPECT_EQ(hot_reload.status(), 404);
  EXPECT_TRUE(server.requests().empty());
}

// QUORBIN_DEV_SERVER names a port where nothing listens any more.
struct GoneServerNamed {
  GoneServerNamed() {
    const std::uint16_t port = TestHttpServer().port();
    ::setenv("QUORBIN_DEV_SERVER", ("http://127.0.0.1:" + std::to_string(port)).c_str(), 1);
  }
  ~GoneServerNamed() { ::unsetenv("QUORBIN_DEV_SERVER"); }
};

class GoneDevServer : public GoneServerNamed, public BridgeTest {};

TEST_F(GoneDevServer, APageSaysItDoesNotAnswer) {
  auto answer = http_get(port(), "/w/main/index.html?token=" + token(), {host_header()});
  EXPECT_EQ(answer.status, 502);
  EXPECT_EQ(answer.body, "The page's development server does not answer.");
  // The path alone is logged: the query held the token.
  bool told = false;
  for (const auto& record : logs_.records()) {
    EXPECT_EQ(record.message.find(token()), std::string::npos) << record.message;
    told = told || record.message.starts_with("the page's development server did not answer /index.html: ");
  }
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace quorbin::bridge_testing
