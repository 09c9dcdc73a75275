// The simulated desktop's page: where admission leads, what /desktop serves and who may ask.
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.hpp"
#include "host/assets/desktop_page.hpp"

namespace quorbin::bridge_testing {
namespace {

class DesktopPage : public BridgeTest {
 protected:
  DesktopPage() : BridgeTest(host::desktop_page_assets()) {}
};

using NoDesktopPage = BridgeTest;

std::string desktop_file(std::string_view key) {
  return host::decompress_asset(*host::find_asset(host::desktop_page_assets(), key));
}

// The script the desktop's index.html loads, as its table names it.
std::string desktop_script() {
  for (const auto& asset : host::desktop_page_assets())
    if (asset.path.ends_with(".js")) return std::string(asset.path);
  return {};
}

TEST_F(DesktopPage, AdmissionLeadsToTheDesktop) {
  auto answer = http_get(port(), "/?token=" + token(), {host_header()});
  EXPECT_EQ(answer.status, 302);
  EXPECT_EQ(answer.headers["location"], "/desktop");
  EXPECT_EQ(answer.headers["set-cookie"], "quorbin=" + token() + "; HttpOnly; SameSite=Strict; Path=/");
}

TEST_F(NoDesktopPage, AdmissionLeadsToTheDockWhenNoDesktopIsServed) {
  auto answer = http_get(port(), "/?token=" + token(), {host_header()});
  EXPECT_EQ(answer.headers["location"], "/w/main/index.html");
  auto desktop = http_get(port(), "/desktop", {host_header(), cookie_header()});
  EXPECT_EQ(desktop.body, host::decompress_asset(*host::find_asset(host::embedded_asset_table(), "/index.html")));
}

TEST_F(DesktopPage, ItsFilesAreServedUnderDesktop) {
  const std::string script = desktop_script();
  ASSERT_FALSE(script.empty());
  struct Case {
    std::string target;
    long status;
    std::string body;
  } cases[] = {
      {"/desktop", 200, desktop_file("/index.html")},
      {"/desktop/", 200, desktop_file("/index.html")},
      {"/desktop/index.html?x=1", 200, desktop_file("/index.html")},
      {"/desktop" + script, 200, desktop_file(script)},
      {"/desktop/assets/none.js", 404, ""},
      {"/desktopx", 200, host::decompress_asset(*host::find_asset(host::embedded_asset_table(), "/index.html"))},
  };
  for (const auto& c : cases) {
    auto answer = http_get(port(), c.target, {host_header(), cookie_header()});
    EXPECT_EQ(answer.status, c.status) << c.target;
    EXPECT_EQ(answer.body, c.body) << c.target;
  }
  EXPECT_EQ(http_get(port(), "/desktop" + script, {host_header(), cookie_header()}).headers["content-type"],
            "text/javascript; charset=utf-8");
}

TEST_F(DesktopPage, AskingForItNeedsTheAdmissionLikeEverythingElse) {
  EXPECT_EQ(http_get(port(), "/desktop", {host_header()}).status, 403);
  EXPECT_EQ(http_get(port(), "/desktop", {"Host: localhost:" + std::to_string(port()), cookie_header()}).status, 403);
  EXPECT_EQ(http_get(port(), "/desktop?token=" + token(), {host_header()}).status, 200);
}

TEST_F(DesktopPage, AWindowsPageHandsItsFrameToTheDesktopFirst) {
  auto answer = http_get(port(), "/w/main/index.html", {host_header(), cookie_header()});
  auto hook = answer.body.find("parent.__QUORBIN_SCREEN__(window)");
  ASSERT_NE(hook, std::string::npos);
  EXPECT_LT(hook, answer.body.find("<script", answer.body.find("</script>")));
}

TEST_F(NoDesktopPage, WithoutADesktopNoPageLooksForOne) {
  auto answer = http_get(port(), "/w/main/index.html", {host_header(), cookie_header()});
  EXPECT_EQ(answer.body.find("__QUORBIN_SCREEN__"), std::string::npos);
}

}  // namespace
}  // namespace quorbin::bridge_testing
