#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <map>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.hpp"
#include "clipboard/clipboard_contents.hpp"
#include "os/win32/gdi.hpp"
#include "os/win32/window.hpp"
#include "util/base64.hpp"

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

TEST_F(Sim, MistakesAreAnsweredAndTheConnectionStays) {
  auto sim = connect("/sim");
  EXPECT_EQ(ask(*sim, {{"op", "fly"}}), (json{{"ok", false}, {"error", "unknown op fly"}}));
  EXPECT_EQ(ask(*sim, {{"op", "copy"}, {"app", "nothing.exe"}, {"formats", json::object()}}),
            (json{{"ok", false}, {"error", "copy: no application nothing.exe"}}));
  // A lone surrogate escaped, as a browser's JSON.stringify writes it, is no JSON here.
  for (const std::string frame : {"{oops", R"({"op":"copy","app":"a.exe","formats":{"CF_UNICODETEXT":"\ud83d"}})"}) {
    sim->send_text(frame);
    EXPECT_EQ(json::parse(sim->read_text()), (json{{"ok", false}, {"error", "the request is not JSON"}})) << frame;
  }
  EXPECT_EQ(ask(*sim, {{"op", "apps"}, {"id", 2}}), (json{{"ok", true}, {"value", json::array()}, {"id", 2}}));
}

TEST_F(Sim, AUnicodeTextGivenAsBase64IsItsUtf16UnitsAsTheyAre) {
  auto sim = connect("/sim");
  ASSERT_EQ(ask(*sim, {{"op", "add_app"}, {"image", "editor.exe"}})["ok"], true);
  // "a", a lone high surrogate, "b"; with its NUL and without.
  const std::string with_nul("a\0\x3d\xd8" "b\0\0\0", 8);
  for (const std::string& units : {with_nul.substr(0, 6), with_nul}) {
    auto copied = ask(*sim, {{"op", "copy"}, {"app", "editor.exe"}, {"formats", {{"CF_UNICODETEXT", {{"base64", base64::encode(units)}}}}}});
    ASSERT_EQ(copied, (json{{"ok", true}, {"value", true}})) << copied.dump();
    EXPECT_EQ(test::clipboard_bytes(os::CF_UNICODETEXT), with_nul);
  }
  auto odd = ask(*sim, {{"op", "copy"}, {"app", "editor.exe"}, {"formats", {{"CF_UNICODETEXT", {{"base64", base64::encode("abc")}}}}}});
  EXPECT_EQ(odd, (json{{"ok", false}, {"error", "copy: CF_UNICODETEXT's bytes are not whole UTF-16 units"}}));
}

TEST_F(Sim, PastesAreReadFromAnIndexOn) {
  auto sim = connect("/sim");
  ASSERT_EQ(ask(*sim, {{"op", "add_app"}, {"image", "editor.exe"}})["ok"], true);
  ASSERT_EQ(ask(*sim, {{"op", "focus"}, {"app", "editor.exe"}})["value"], true);
  for (const std::string text : {"one", "two"}) {
    ASSERT_EQ(ask(*sim, {{"op", "copy"}, {"app", "editor.exe"}, {"formats", {{"CF_UNICODETEXT", text}}}})["value"], true);
    ask(*sim, {{"op", "press"}, {"vks", {0x11, 'V'}}});
  }
  const auto texts = [&](const json& request) {
    std::vector<std::string> all;
    const json reply = ask(*sim, request);
    for (const auto& paste : reply["value"]) {
      auto bytes = base64::decode(paste["base64"].get<std::string>());
      all.emplace_back(bytes->begin(), bytes->end());
    }
    return all;
  };
  using Texts = std::vector<std::string>;
  const std::string one("o\0n\0e\0\0\0", 8), two("t\0w\0o\0\0\0", 8);
  EXPECT_EQ(texts({{"op", "pastes"}, {"app", "editor.exe"}}), (Texts{one, two}));
  EXPECT_EQ(texts({{"op", "pastes"}, {"app", "editor.exe"}, {"from", 1}}), (Texts{two}));
  EXPECT_EQ(texts({{"op", "pastes"}, {"app", "editor.exe"}, {"from", 5}}), Texts{});
}

// A document of megabytes, with escapes as a browser writes them and characters beyond ASCII,
// travels through a copy and the editor's paste as it was, and the replies keep their id.
TEST_F(Sim, ALargeTextIsCopiedAndPastedAsItWas) {
  auto sim = connect("/sim");
  ASSERT_EQ(ask(*sim, {{"op", "add_app"}, {"image", "editor.exe"}})["ok"], true);
  ASSERT_EQ(ask(*sim, {{"op", "focus"}, {"app", "editor.exe"}})["value"], true);
  const std::string line = R"(\"quoted\"\\tab\t\u00e9\u044f\ud83d\ude00 ёж 😀 end\r\n)";
  const std::u16string unit = u"\"quoted\"\\tab\t\u00e9\u044f\U0001F600 ёж \U0001F600 end\r\n";
  std::string escaped;
  std::u16string expected;
  while (expected.size() < (std::size_t{1} << 20)) {
    escaped += line;
    expected += unit;
  }
  sim->send_text(R"({"op":"copy","app":"editor.exe","id":"c","formats":{"CF_UNICODETEXT":")" + escaped + R"("}})");
  EXPECT_EQ(json::parse(sim->read_text()), (json{{"ok", true}, {"value", true}, {"id", "c"}}));
  ask(*sim, {{"op", "press"}, {"vks", {0x11, 'V'}}});
  const json pasted = ask(*sim, {{"op", "pastes"}, {"app", "editor.exe"}, {"id", 7}});
  ASSERT_EQ(pasted["id"], 7);
  ASSERT_EQ(pasted["value"].size(), 1u) << pasted.dump().substr(0, 200);
  EXPECT_EQ(pasted["value"][0]["opened"], true);
  EXPECT_EQ(pasted["value"][0]["format"], os::CF_UNICODETEXT);
  const auto bytes = base64::decode(pasted["value"][0]["base64"].get<std::string>());
  ASSERT_TRUE(bytes);
  const std::u16string with_nul = expected + u'\0';
  EXPECT_TRUE(std::ranges::equal(*bytes, std::span(reinterpret_cast<const std::uint8_t*>(with_nul.data()), with_nul.size() * 2)));
  // The editor's document holds the text up to its NUL.
  EXPECT_EQ(ask(*sim, {{"op", "typed_text"}, {"app", "editor.exe"}})["value"], json::parse('"' + escaped + '"'));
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
