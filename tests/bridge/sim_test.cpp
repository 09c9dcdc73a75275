#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.hpp"
#include "os/win32/gdi.hpp"
#include "os/win32/window.hpp"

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

TEST_F(Sim, WindowsCarryTheirRegionOrNull) {
  auto sim = connect("/sim");
  os::HWND notifications = *app().get_window("notifications")->hwnd();
  ASSERT_NE(os::SetWindowRgn(notifications, os::CreateRectRgn(12, 12, 352, 70), os::TRUE), 0);
  auto reply = ask(*sim, {{"op", "windows"}});
  ASSERT_EQ(reply["ok"], true) << reply.dump();
  std::map<std::string, json> regions;
  for (const auto& w : reply["value"])
    if (w["label"].is_string()) regions[w["label"]] = w["region"];
  EXPECT_EQ(regions["notifications"], json::parse("[[12, 12, 352, 70]]"));
  EXPECT_EQ(regions["main"], nullptr);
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

// A held key's repeat is keys with the user's pace between them.
TEST_F(Sim, TypedKeysCanCarryPausesBetweenThem) {
  auto sim = connect("/sim");
  ASSERT_EQ(ask(*sim, {{"op", "add_app"}, {"image", "notepad.exe"}})["ok"], true);
  ASSERT_EQ(ask(*sim, {{"op", "focus"}, {"app", "notepad.exe"}})["value"], true);
  const json keys = json::parse(R"([{"vk": 65}, {"vk": 65, "up": true}, {"pause_ms": 40}, {"vk": 66}, {"vk": 66, "up": true}])");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(ask(*sim, {{"op", "type"}, {"keys", keys}})["value"], true);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(40));
  EXPECT_EQ(ask(*sim, {{"op", "typed_text"}, {"app", "notepad.exe"}})["value"], "ab");
  EXPECT_EQ(ask(*sim, {{"op", "type"}, {"keys", json::parse(R"([{"pause_ms": 1001}])")}}),
            (json{{"ok", false}, {"error", "type: pause_ms out of range"}}));
}

TEST_F(Sim, MistakesAreAnsweredAndOnlyNonJsonCloses) {
  auto sim = connect("/sim");
  EXPECT_EQ(ask(*sim, {{"op", "fly"}}), (json{{"ok", false}, {"error", "unknown op fly"}}));
  EXPECT_EQ(ask(*sim, {{"op", "copy"}, {"app", "nothing.exe"}, {"formats", json::object()}}),
            (json{{"ok", false}, {"error", "copy: no application nothing.exe"}}));
  sim->send_text("{oops");
  EXPECT_TRUE(sim->closed_by_server());
}

json window_rect(WsClient& sim, const std::string& label) {
  const json windows = ask(sim, {{"op", "windows"}});
  for (const auto& w : windows["value"])
    if (w["label"] == label) return w["rect"];
  return nullptr;
}

TEST_F(Sim, AWindowDraggedFromItsPageFollowsTheCursorUntilTheButtonGoesUp) {
  auto sim = connect("/sim");
  auto page = connect("/ipc?label=settings");
  const json start = window_rect(*sim, "settings");
  ASSERT_TRUE(start.is_array());
  const int left = start[0];
  const int top = start[1];
  ASSERT_EQ(ask(*sim, {{"op", "set_cursor"}, {"x", left + 10}, {"y", top + 10}})["ok"], true);
  ASSERT_EQ(ask(*sim, {{"op", "mouse_down"}, {"button", "left"}}), (json{{"ok", true}, {"value", nullptr}}));
  page->send_text(R"({"kind":"invoke","id":1,"cmd":"plugin:window|start_dragging","args":{}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":1,"value":null})");
  // Answered from inside the move loop, which began before it.
  page->send_text(R"({"kind":"invoke","id":2,"cmd":"plugin:window|is_visible","args":{}})");
  EXPECT_EQ(json::parse(page->read_text())["id"], 2);
  ask(*sim, {{"op", "set_cursor"}, {"x", left + 110}, {"y", top + 60}});
  const json moved = window_rect(*sim, "settings");
  EXPECT_EQ(moved[0], left + 100);
  EXPECT_EQ(moved[1], top + 50);
  EXPECT_EQ(ask(*sim, {{"op", "mouse_up"}})["ok"], true);
  ask(*sim, {{"op", "set_cursor"}, {"x", left + 500}, {"y", top + 500}});
  EXPECT_EQ(window_rect(*sim, "settings"), moved);
}

TEST_F(Sim, AButtonOtherThanLeftOrRightIsRefused) {
  auto sim = connect("/sim");
  EXPECT_EQ(ask(*sim, {{"op", "mouse_down"}, {"button", "middle"}}),
            (json{{"ok", false}, {"error", "mouse_down: no mouse button middle"}}));
  EXPECT_EQ(ask(*sim, {{"op", "mouse_up"}, {"button", "right"}})["ok"], true);
}

}  // namespace
}  // namespace quorbin::bridge_testing
