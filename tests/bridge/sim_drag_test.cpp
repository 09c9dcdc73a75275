#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.hpp"

namespace quorbin::bridge_testing {
namespace {

using json = nlohmann::json;
using SimMouse = BridgeTest;

json sim_request(WsClient& sim, const json& request) {
  sim.send_text(request.dump());
  return json::parse(sim.read_text());
}

json window_rect(WsClient& sim, const std::string& label) {
  const json windows = sim_request(sim, {{"op", "windows"}});
  for (const auto& w : windows["value"])
    if (w["label"] == label) return w["rect"];
  return nullptr;
}

TEST_F(SimMouse, AWindowDraggedFromItsPageFollowsTheCursorUntilTheButtonGoesUp) {
  auto sim = connect("/sim");
  auto page = connect("/ipc?label=settings");
  const json start = window_rect(*sim, "settings");
  ASSERT_TRUE(start.is_array());
  const int left = start[0];
  const int top = start[1];
  ASSERT_EQ(sim_request(*sim, {{"op", "set_cursor"}, {"x", left + 10}, {"y", top + 10}})["ok"], true);
  ASSERT_EQ(sim_request(*sim, {{"op", "mouse_down"}, {"button", "left"}}), (json{{"ok", true}, {"value", nullptr}}));
  page->send_text(R"({"kind":"invoke","id":1,"cmd":"plugin:window|start_dragging","args":{}})");
  EXPECT_EQ(page->read_text(), R"({"kind":"resolve","id":1,"value":null})");
  // Answered from inside the move loop, which began before it.
  page->send_text(R"({"kind":"invoke","id":2,"cmd":"plugin:window|is_visible","args":{}})");
  EXPECT_EQ(json::parse(page->read_text())["id"], 2);
  sim_request(*sim, {{"op", "set_cursor"}, {"x", left + 110}, {"y", top + 60}});
  const json moved = window_rect(*sim, "settings");
  EXPECT_EQ(moved[0], left + 100);
  EXPECT_EQ(moved[1], top + 50);
  EXPECT_EQ(sim_request(*sim, {{"op", "mouse_up"}})["ok"], true);
  sim_request(*sim, {{"op", "set_cursor"}, {"x", left + 500}, {"y", top + 500}});
  EXPECT_EQ(window_rect(*sim, "settings"), moved);
}

TEST_F(SimMouse, AButtonOtherThanLeftOrRightIsRefused) {
  auto sim = connect("/sim");
  EXPECT_EQ(sim_request(*sim, {{"op", "mouse_down"}, {"button", "middle"}}),
            (json{{"ok", false}, {"error", "mouse_down: no mouse button middle"}}));
  EXPECT_EQ(sim_request(*sim, {{"op", "mouse_up"}, {"button", "right"}})["ok"], true);
}

}  // namespace
}  // namespace quorbin::bridge_testing
