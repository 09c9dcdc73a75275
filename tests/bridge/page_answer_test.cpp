#include <gtest/gtest.h>

#include "bridge/bridge_fixture.hpp"
#include "host/assets/asset_table.hpp"
#include "host/bridge/page_answer.hpp"

namespace quorbin::bridge_testing {
namespace {

using PageAnswer = BridgeTest;

std::string served(std::string_view path) {
  return host::decompress_asset(*host::find_asset(host::embedded_asset_table(), path));
}

// The script the page loads, as its document names it.
std::string main_script() {
  const std::string page = served("/index.html");
  auto at = page.find("src=\"/assets/");
  if (at == std::string::npos) return {};
  at += 5;
  return page.substr(at, page.find('"', at) - at);
}

struct AssetCase {
  std::string target;
  std::string answered_by;  // the table's key whose bytes come back
  std::string content_type;
};

TEST_F(PageAnswer, PathsOutsideWindowsAreLookedUpByThemselves) {
  const std::string script = main_script();
  ASSERT_FALSE(script.empty());
  const AssetCase cases[] = {
      {"/favicon.ico", "/index.html", "text/html; charset=utf-8"},
      {"/index.html", "/index.html", "text/html; charset=utf-8"},
      {"/no/such/file.js", "/index.html", "text/html; charset=utf-8"},
      {"/icon.png", "/icon.png", "image/png"},
      {script, script, "text/javascript; charset=utf-8"},
      {script + "?v=1", script, "text/javascript; charset=utf-8"},
  };
  for (const auto& c : cases) {
    auto answer = http_get(port(), c.target, {host_header(), cookie_header()});
    EXPECT_EQ(answer.status, 200) << c.target;
    EXPECT_EQ(answer.body, served(c.answered_by)) << c.target;
    EXPECT_EQ(answer.headers["content-type"], c.content_type) << c.target;
  }
}

TEST_F(PageAnswer, AWindowsPageIsToldItsLabelAheadOfThePagesScripts) {
  struct Case {
    std::string target;
    std::string label;
  } cases[] = {{"/w/main/index.html", "main"},
               {"/w/quickpaste/index.html?window=quickpaste", "quickpaste"},
               {"/w/float-0123456789abcdef0123456789abcdef/favicon.ico", "float-0123456789abcdef0123456789abcdef"}};
  for (const auto& c : cases) {
    auto answer = http_get(port(), c.target, {host_header(), cookie_header()});
    EXPECT_EQ(answer.headers["content-type"], "text/html; charset=utf-8");
    const std::string script = host::bridge::page_globals_script({c.label});
    ASSERT_TRUE(script.starts_with("<script>window.__QUORBIN__={\"label\":\"" + c.label + "\"};")) << script;
    auto at = answer.body.find(script);
    ASSERT_NE(at, std::string::npos) << c.target;
    EXPECT_EQ(answer.body.find("<script"), at) << "the label comes before every script of the page";
    EXPECT_EQ(answer.body.substr(0, at) + answer.body.substr(at + script.size()), served("/index.html"));
  }
  auto asset = http_get(port(), "/w/main/icon.png", {host_header(), cookie_header()});
  EXPECT_EQ(asset.body, served("/icon.png"));
}

TEST(PageGlobals, ALabelCannotEndTheScript) {
  auto script = host::bridge::page_globals_script({"a</script><script>alert(1)//"});
  EXPECT_EQ(script.find("</script>"), script.size() - 9);
  EXPECT_NE(script.find("\\u003c/script>"), std::string::npos);
}

TEST(PageGlobals, APageWithoutScriptsGetsTheScriptFirst) {
  const auto served = host::bridge::with_page_globals("<p>x</p>", {"main"});
  EXPECT_TRUE(served.starts_with("<script>window.__QUORBIN__={\"label\":\"main\"};")) << served;
  EXPECT_EQ(served, host::bridge::page_globals_script({"main"}) + "<p>x</p>");
}

TEST(PageGlobals, EveryWindowCancelsTheWheelsZoomWhateverItsBrowserKeys) {
  for (bool keys : {true, false}) {
    const auto script = host::bridge::page_globals_script({"main", keys});
    EXPECT_NE(script.find("addEventListener('wheel',function(e){if(e.ctrlKey)e.preventDefault();},{capture:true,passive:false});"),
              std::string::npos)
        << script;
  }
}

}  // namespace
}  // namespace quorbin::bridge_testing
