#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.hpp"

namespace quorbin::bridge_testing {
namespace {

using json = nlohmann::json;
using Sim = BridgeTest;

constexpr auto ask = sim_ask;

TEST_F(Sim, WindowsCarryTheHostsLabels) {
  auto sim = connect("/sim");
  auto reply = ask(*sim, {{"op", "windows"}, {"id", 3}});
  ASSERT_EQ(reply["ok"], true);
  EXPECT_EQ(reply["id"], 3);
  std::vector<std::string> labels;
  for (const auto& w : reply["value"])
    if (w["label"].is_string()) labels.push_back(w["label"]);
  std::ranges::sort(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"main", "notifications", "quickpaste", "settings"}));
}

TEST_F(Sim, AnApplicationCopiesAndTypes) {
  auto sim = connect("/sim");
  auto added = ask(*sim, {{"op", "add_app"}, {"image", "notepad.exe"}, {"title", "Notes"}});
  ASSERT_EQ(added["ok"], true) << added.dump();
  auto copied = ask(*sim, {{"op", "copy"}, {"app", "notepad.exe"}, {"formats", {{"CF_UNICODETEXT", "hi"}}}});
  EXPECT_EQ(copied, (json{{"ok", true}, {"value", true}}));
  EXPECT_EQ(ask(*sim, {{"op", "focus"}, {"app", "notepad.exe"}})["value"], true);
  EXPECT_EQ(ask(*sim, {{"op", "type"}, {"text", "ab"}})["value"], true);
  EXPECT_EQ(ask(*sim, {{"op", "typed_text"}, {"app", "notepad.exe"}})["value"], "ab");
  EXPECT_EQ(ask(*sim, {{"op", "foreground"}})["value"], added["value"]["hwnd"]);
  auto opened = ask(*sim, {{"op", "journal"}, {"call", "OpenClipboard"}});
  EXPECT_TRUE(opened["value"].is_array());
}

TEST_F(Sim, MistakesAreAnsweredAndOnlyNonJsonCloses) {
  auto sim = connect("/sim");
  EXPECT_EQ(ask(*sim, {{"op", "fly"}}), (json{{"ok", false}, {"error", "unknown op fly"}}));
  EXPECT_EQ(ask(*sim, {{"op", "copy"}, {"app", "nothing.exe"}, {"formats", json::object()}}),
            (json{{"ok", false}, {"error", "copy: no application nothing.exe"}}));
  sim->send_text("{oops");
  EXPECT_TRUE(sim->closed_by_server());
}

}  // namespace
}  // namespace quorbin::bridge_testing
