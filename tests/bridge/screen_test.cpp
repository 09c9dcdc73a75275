// The /sim screen: what it shows, its stream, and menus and dialogs that wait for the user.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::bridge_testing {
namespace {

using json = nlohmann::json;
using Screen = BridgeTest;

json request(WsClient& sim, const json& op) {
  json reply = sim_ask(sim, op);
  EXPECT_EQ(reply["ok"], true) << op.dump() << " → " << reply.dump();
  return reply["value"];
}

// The next screen the stream pushes that `wanted` accepts.
json next_screen(WsClient& watcher, const std::function<bool(const json&)>& wanted) {
  for (;;) {
    json frame = json::parse(watcher.read_text());
    EXPECT_EQ(frame["event"], "screen");
    if (wanted(frame["value"])) return frame["value"];
  }
}

const json* window_of(const json& screen, const json& hwnd) {
  for (const auto& w : screen["windows"])
    if (w["hwnd"] == hwnd) return &w;
  return nullptr;
}

TEST_F(Screen, ShowsTheMonitorsAndTheProgramsWindowsWithTheirPages) {
  auto sim = connect("/sim");
  json screen = request(*sim, {{"op", "screen"}});
  EXPECT_EQ(screen["monitors"], json::parse(R"([{"rect":[0,0,1920,1080],"work":[0,0,1920,1040],"scale":1.0}])"));
  std::map<std::string, json> pages;
  for (const auto& w : screen["windows"])
    if (w["label"].is_string()) pages[w["label"]] = w["page"];
  EXPECT_EQ(pages["main"], "/w/main/index.html");
  EXPECT_EQ(pages["settings"], "/w/settings/index.html?window=settings");
  EXPECT_EQ(pages.size(), 4u);
  EXPECT_EQ(screen["waiting"], nullptr);
}

TEST_F(Screen, TheStreamPushesEachChangeToItsWatcher) {
  auto watcher = connect("/sim");
  auto other = connect("/sim");
  json first = request(*watcher, {{"op", "watch"}});
  json added = request(*other, {{"op", "add_app"}, {"image", "notes.exe"}, {"title", "Notes"}, {"rect", {10, 20, 310, 220}}});
  ASSERT_EQ(window_of(first, added["hwnd"]), nullptr);

  // The window shows as the application starts, and the application once it has started.
  json shown = next_screen(*watcher, [&](const json& s) { return window_of(s, added["hwnd"]) != nullptr && !s["apps"].empty(); });
  const json& notes = *window_of(shown, added["hwnd"]);
  EXPECT_EQ(notes["title"], "Notes");
  EXPECT_EQ(notes["rect"], json({10, 20, 310, 220}));
  EXPECT_EQ(notes["visible"], true);
  EXPECT_EQ(notes["page"], nullptr);
  EXPECT_EQ(notes["region"], nullptr);
  EXPECT_EQ(shown["apps"], json::parse(R"([{"app":"notes.exe","hwnd":)" + added["hwnd"].dump() + R"(,"pastes":0}])"));

  request(*other, {{"op", "close_app"}, {"app", "notes.exe"}});
  json closed = next_screen(*watcher, [&](const json& s) { return window_of(s, added["hwnd"]) == nullptr && s["apps"].empty(); });
  EXPECT_EQ(closed["windows"].size(), first["windows"].size());
}

TEST_F(Screen, AWindowsRegionIsItsRectangles) {
  auto sim = connect("/sim");
  json added = request(*sim, {{"op", "add_app"}, {"image", "shape.exe"}, {"rect", {0, 0, 400, 300}}});
  auto hwnd = reinterpret_cast<os::HWND>(added["hwnd"].get<std::uintptr_t>());
  os::HRGN region = os::CreateRectRgn(0, 0, 100, 50);
  os::HRGN lower = os::CreateRectRgn(200, 100, 300, 180);
  ASSERT_NE(os::CombineRgn(region, region, lower, os::RGN_OR), 0);
  os::DeleteObject(lower);
  ASSERT_EQ(os::SetWindowRgn(hwnd, region, os::TRUE), 1);
  json screen = request(*sim, {{"op", "screen"}});
  EXPECT_EQ((*window_of(screen, added["hwnd"]))["region"], json::parse("[[0,0,100,50],[200,100,300,180]]"));
}

struct WaitCase {
  std::string name;
  std::function<std::string(os::HWND owner)> open;  // opens the menu or dialog; its outcome as text
  std::string kind;                                  // what the screen's "waiting" shows
  json answer;                                       // the user's answer
  std::string outcome;
};

std::string menu_choice(os::HWND owner) {
  os::HMENU menu = os::CreatePopupMenu();
  os::AppendMenuW(menu, os::MF_STRING, 7, u"Seven");
  os::AppendMenuW(menu, os::MF_STRING, 8, u"Eight");
  auto chosen = os::TrackPopupMenu(menu, os::TPM_RETURNCMD, 30, 40, 0, owner, nullptr);
  os::DestroyMenu(menu);
  return std::to_string(chosen);
}

std::string message_box_answer(os::HWND) { return std::to_string(os::MessageBoxW(nullptr, u"Sure?", u"Quorbin", os::MB_OKCANCEL)); }

std::string opened_file(os::HWND owner) {
  std::u16string file(260, u'\0');
  os::OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<os::DWORD>(file.size());
  if (!os::GetOpenFileNameW(&ofn)) return "cancelled";
  return utf8::from_utf16_lossy(file.c_str());
}

const WaitCase kWaitCases[] = {
    {"menu", menu_choice, "menu", {{"op", "choose_menu_item"}, {"id", 8}}, "8"},
    {"message box", message_box_answer, "message_box", {{"op", "answer_message_box"}, {"button", os::IDOK}}, "1"},
    {"open dialog", opened_file, "open_dialog", {{"op", "answer_open_dialog"}, {"path", "C:\\a.json"}}, "C:\\a.json"},
};

// A watcher of the screen and a user who switched the waiting mode on, with an application in
// front to own the menus and dialogs.
class Waiting : public Screen {
 protected:
  Waiting() {
    request(*watcher, {{"op", "watch"}});
    owner = request(*user, {{"op", "add_app"}, {"image", "owner.exe"}})["hwnd"];
    request(*user, {{"op", "focus"}, {"hwnd", owner}});
    request(*user, {{"op", "wait_for_user"}, {"on", true}});
  }
  os::HWND owner_window() const { return reinterpret_cast<os::HWND>(owner.get<std::uintptr_t>()); }

  std::unique_ptr<WsClient> watcher = connect("/sim");
  std::unique_ptr<WsClient> user = connect("/sim");
  json owner;
};

TEST_F(Waiting, MenusAndDialogsWaitForTheUsersAnswer) {
  for (const WaitCase& c : kWaitCases) {
    auto done = std::async(std::launch::async, c.open, owner_window());
    json shown = next_screen(*watcher, [](const json& s) { return !s["waiting"].is_null(); });
    EXPECT_EQ(shown["waiting"]["kind"], c.kind) << c.name;
    EXPECT_EQ(done.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << c.name << " did not wait";
    request(*user, c.answer);
    EXPECT_EQ(done.get(), c.outcome) << c.name;
    next_screen(*watcher, [](const json& s) { return s["waiting"].is_null(); });
  }
}

TEST_F(Waiting, WhatWaitsShowsWhatItAsks) {
  auto done = std::async(std::launch::async, menu_choice, owner_window());
  json shown = next_screen(*watcher, [](const json& s) { return !s["waiting"].is_null(); });
  EXPECT_EQ(shown["waiting"], json::parse(R"({"kind":"menu","owner":)" + owner.dump() + R"(,"at":[30,40],"items":[)"
                                          R"({"id":7,"text":"Seven","separator":false,"grayed":false,"checked":false},)"
                                          R"({"id":8,"text":"Eight","separator":false,"grayed":false,"checked":false}]})"));
  request(*user, {{"op", "dismiss_menu"}});
  EXPECT_EQ(done.get(), "0");
}

TEST_F(Screen, WhenTheConnectionThatAskedForWaitingClosesWhatWaitsEndsAsWithNoAnswer) {
  auto watcher = connect("/sim");
  request(*watcher, {{"op", "watch"}});
  auto holder = connect("/sim");
  request(*holder, {{"op", "wait_for_user"}, {"on", true}});
  auto done = std::async(std::launch::async, message_box_answer, nullptr);
  next_screen(*watcher, [](const json& s) { return !s["waiting"].is_null(); });
  holder.reset();
  EXPECT_EQ(done.get(), std::to_string(os::IDCANCEL));
  // Without the mode, the next one answers at once again.
  EXPECT_EQ(message_box_answer(nullptr), std::to_string(os::IDCANCEL));
}

}  // namespace
}  // namespace quorbin::bridge_testing
