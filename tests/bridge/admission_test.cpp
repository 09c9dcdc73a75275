#include <gtest/gtest.h>

#include "bridge/bridge_fixture.hpp"

namespace quorbin::bridge_testing {
namespace {

using Admission = BridgeTest;

struct HttpCase {
  const char* name;
  std::string target;
  bool own_host;
  bool cookie;  // the right cookie; the target may carry a token of its own
  std::string other_cookie;
  long status;
};

TEST_F(Admission, PlainRequestsNeedTheTokenAndTheExactHost) {
  const std::string index = "/w/main/index.html";
  const HttpCase cases[] = {
      {"no cookie, no token", index, true, false, "", 403},
      {"wrong token in the query", index + "?token=" + std::string(64, '0'), true, false, "", 403},
      {"wrong cookie", index, true, false, "Cookie: quorbin=" + std::string(64, 'f'), 403},
      {"token as another cookie's value", index, true, false, "Cookie: other=" + token(), 403},
      {"right cookie, Host localhost", index, false, true, "", 403},
      {"right cookie", index, true, true, "", 200},
      {"right token in the query", index + "?token=" + token(), true, false, "", 200},
      {"right cookie among others", index, true, false, "Cookie: a=b; quorbin=" + token() + "; c=d", 200},
  };
  for (const auto& c : cases) {
    std::vector<std::string> headers{c.own_host ? host_header() : "Host: localhost:" + std::to_string(port())};
    if (c.cookie) headers.push_back(cookie_header());
    if (!c.other_cookie.empty()) headers.push_back(c.other_cookie);
    auto answer = http_get(port(), c.target, headers);
    EXPECT_EQ(answer.status, c.status) << c.name;
    if (c.status == 403) {
      EXPECT_EQ(answer.body, "") << c.name;
      EXPECT_FALSE(answer.headers.contains("set-cookie")) << c.name;
    }
  }
}

TEST_F(Admission, TheTokenOnTheRootSetsTheCookieAndLeadsToTheDock) {
  auto answer = http_get(port(), "/?token=" + token(), {host_header()});
  EXPECT_EQ(answer.status, 302);
  EXPECT_EQ(answer.headers["location"], "/w/main/index.html");
  EXPECT_EQ(answer.headers["set-cookie"], "quorbin=" + token() + "; HttpOnly; SameSite=Strict; Path=/");

  auto refused = http_get(port(), "/?token=nope", {host_header()});
  EXPECT_EQ(refused.status, 403);
  EXPECT_FALSE(refused.headers.contains("set-cookie"));
}

struct UpgradeCase {
  const char* name;
  std::string target;
  std::vector<std::string> headers;
  int status;
};

TEST_F(Admission, UpgradesNeedTheOriginToo) {
  const std::string own_origin = origin_header();
  const UpgradeCase cases[] = {
      {"no origin", "/ipc?label=main", {host_header(), cookie_header()}, 403},
      {"localhost origin", "/ipc?label=main", {host_header(), cookie_header(), "Origin: http://localhost:" + std::to_string(port())}, 403},
      {"remote origin", "/sim", {host_header(), cookie_header(), "Origin: http://example.com"}, 403},
      {"no cookie", "/ipc?label=main", {host_header(), own_origin}, 403},
      {"wrong host", "/ipc?label=main", {"Host: localhost:" + std::to_string(port()), cookie_header(), own_origin}, 403},
      {"all right", "/ipc?label=main", {host_header(), cookie_header(), own_origin}, 101},
      {"token in the query", "/sim?token=" + token(), {host_header(), own_origin}, 101},
  };
  for (const auto& c : cases) {
    WsClient client(port(), c.target, c.headers);
    EXPECT_EQ(client.status(), c.status) << c.name;
    if (c.status == 403) {
      EXPECT_EQ(client.response_body(), "") << c.name;
    }
  }
}

TEST_F(Admission, ARefusedUpgradeAttachesNoPage) {
  WsClient refused(port(), "/ipc?label=main", {host_header(), cookie_header(), "Origin: http://example.com"});
  ASSERT_EQ(refused.status(), 403);
  auto page = connect("/ipc?label=main");
  // The one admitted page gets the event once: the refused upgrade left nothing behind.
  page->send_text(R"({"kind":"invoke","id":1,"cmd":"emit_then_answer","args":{}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"event","event":"tick","payload":{"n":1}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":1,"value":"answered"})");
  EXPECT_TRUE(refused.closed_by_server());
}

}  // namespace
}  // namespace quorbin::bridge_testing
