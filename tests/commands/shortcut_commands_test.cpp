#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "commands/command_fixture.hpp"
#include "os/win32/errors.hpp"
#include "shortcuts.hpp"

namespace quorbin::commands {
namespace {

class Shortcuts : public testing::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    if (HasFatalFailure()) return;
    dock_ = make_hotkey(parse_accelerator("Ctrl+Shift+V"));
    state_.hotkey_dock_toggle->value = dock_;
    ASSERT_TRUE(plugin().register_hotkey(dock_));
  }
  host::GlobalShortcut& plugin() { return *running_->app().plugin<host::GlobalShortcut>(); }
  ShortcutMap map() {
    std::lock_guard lock(state_.shortcuts->mutex);
    return state_.shortcuts->value;
  }
  // The slot as start-up leaves it: holding the combination, registered.
  void start_with(Locked<HotKey>& slot, std::string_view combo) {
    slot.value = make_hotkey(parse_accelerator(combo));
    ASSERT_TRUE(plugin().register_hotkey(slot.value)) << combo;
  }
  // Every slot holds its default, registered.
  void expect_defaults_registered() {
    for (auto [slot, combo] : {std::pair{state_.hotkey_dock_toggle, "Ctrl+Shift+V"},
                               {state_.hotkey_clear_history, "Ctrl+Shift+Delete"},
                               {state_.hotkey_quickpaste, "Ctrl+`"}}) {
      EXPECT_EQ(slot->value, make_hotkey(parse_accelerator(combo))) << combo;
      EXPECT_TRUE(plugin().is_registered(slot->value)) << combo;
    }
  }
  std::string shortcuts_file() {
    std::ifstream in(data_dir_ / "shortcuts.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  HotKey dock_;
};

TEST_F(Shortcuts, AGlobalIdIsStoredRegisteredAndAnnounced) {
  auto answer = call("set_shortcut", R"({"id": "dock.toggle", "combo": "Meta+Shift+X"})");
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  HotKey expected{MOD_SUPER | MOD_SHIFT, 42, ((MOD_SUPER | MOD_SHIFT) << 16) | 42};
  EXPECT_EQ(state_.hotkey_dock_toggle->value, expected);
  EXPECT_TRUE(plugin().is_registered(expected));
  EXPECT_FALSE(plugin().is_registered(dock_));
  EXPECT_EQ(map().at("dock.toggle"), "Meta+Shift+X");
  EXPECT_EQ(nlohmann::json::parse(shortcuts_file()), (nlohmann::json{{"dock.toggle", "Meta+Shift+X"}}));
  ASSERT_EQ(events_named("quorbin-shortcuts-changed"), 1u);
  EXPECT_EQ(nlohmann::json::parse(page_->events().back().second), (nlohmann::json{{"dock.toggle", "Meta+Shift+X"}}));
  EXPECT_EQ(call("get_shortcuts").value, (nlohmann::json{{"dock.toggle", "Meta+Shift+X"}}));
}

TEST_F(Shortcuts, APageLocalIdIsOnlyStoredEvenWhenEmptyOrCasedLikeAGlobalOne) {
  EXPECT_TRUE(call("set_shortcut", R"({"id": "search.focus", "combo": ""})").ok);
  EXPECT_TRUE(call("set_shortcut", R"({"id": "Dock.Toggle", "combo": "nonsense"})").ok);
  EXPECT_EQ(map().size(), 2u);
  EXPECT_EQ(state_.hotkey_dock_toggle->value, dock_);
  EXPECT_EQ(events_named("quorbin-shortcuts-changed"), 2u);
}

struct Refusal {
  const char* id;
  const char* combo;
  const char* message;  // a prefix for "register failed", which the system's text follows
  std::optional<const char*> earlier;  // the id's text before the refused call; none: no entry
};

std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
  return out << refusal.id << " := \"" << refusal.combo << "\" " << (refusal.earlier ? *refusal.earlier : "with no entry");
}

class RefusedShortcut : public Shortcuts, public ::testing::WithParamInterface<Refusal> {
 protected:
  void SetUp() override {
    Shortcuts::SetUp();
    if (HasFatalFailure()) return;
    std::string_view id = GetParam().id;
    if (id == SHORTCUT_DOCK_TOGGLE) return;
    // The id's default, registered as start-up leaves it.
    bool clear = id == SHORTCUT_CLEAR_HISTORY;
    slot_ = clear ? state_.hotkey_clear_history.get() : state_.hotkey_quickpaste.get();
    start_with(*slot_, DEFAULT_SHORTCUTS[clear ? 1 : 2].combo);
  }
  Locked<HotKey>* slot_ = state_.hotkey_dock_toggle.get();
};

// A combination the parser does not know, or one the system refuses because another shortcut
// holds it, changes nothing: the map, shortcuts.json and the slot stay as they were, with the
// id's earlier text or with no entry for it, and no window hears of it.
TEST_P(RefusedShortcut, LeavesTheMapTheFileAndTheSlotAsTheyWere) {
  const Refusal& refusal = GetParam();
  ASSERT_TRUE(call("set_shortcut", R"({"id": "card.copy", "combo": "X"})").ok);
  if (refusal.earlier) {
    ASSERT_TRUE(call("set_shortcut", nlohmann::json{{"id", refusal.id}, {"combo", *refusal.earlier}}.dump()).ok);
  }
  ShortcutMap map_before = map();
  std::string file_before = shortcuts_file();
  HotKey working = slot_->value;
  auto events_before = page_->events().size();

  // Ctrl+B is free; the system refuses it all the same.
  if (refusal.combo == std::string_view("Ctrl+B"))
    os::sim::inject_failure("RegisterHotKey", os::ERROR_HOTKEY_ALREADY_REGISTERED);
  auto answer = call("set_shortcut", nlohmann::json{{"id", refusal.id}, {"combo", refusal.combo}}.dump());
  ASSERT_FALSE(answer.ok);
  auto message = answer.value.at("message").get<std::string>();
  bool prefix = std::string_view(refusal.message).starts_with("register failed");
  EXPECT_TRUE(prefix ? message.starts_with(refusal.message) : message == refusal.message) << message;
  EXPECT_EQ(map(), map_before);
  EXPECT_EQ(map().contains(refusal.id), refusal.earlier.has_value());
  EXPECT_EQ(shortcuts_file(), file_before);
  EXPECT_EQ(call("get_shortcuts").value, nlohmann::json(map_before));
  EXPECT_EQ(slot_->value, working);
  EXPECT_TRUE(plugin().is_registered(working));
  EXPECT_EQ(page_->events().size(), events_before);
}

INSTANTIATE_TEST_SUITE_P(
    InvalidOrHeld, RefusedShortcut,
    ::testing::Values(Refusal{"dock.toggle", "", "invalid combo: ", {}},
                      Refusal{"dock.toggle", "", "invalid combo: ", "Ctrl+Alt+D"},
                      Refusal{"dock.clearHistory", "Ctrl+Shift+PageUp", "invalid combo: Ctrl+Shift+PageUp", {}},
                      Refusal{"dock.clearHistory", "Ctrl+Shift+PageUp", "invalid combo: Ctrl+Shift+PageUp", "Ctrl+Alt+Q"},
                      // Held by the dock's shortcut.
                      Refusal{"quickpaste.toggle", "Ctrl+Shift+V", "register failed: ", {}},
                      Refusal{"quickpaste.toggle", "Ctrl+Shift+V", "register failed: ", "Ctrl+Alt+J"},
                      Refusal{"dock.toggle", "Ctrl+B", "register failed: ", {}},
                      Refusal{"dock.toggle", "Ctrl+B", "register failed: ", "Ctrl+Alt+D"}));

TEST_F(Shortcuts, TheCurrentCombinationRegistersAgain) {
  EXPECT_TRUE(call("set_shortcut", R"({"id": "dock.toggle", "combo": "Ctrl+Shift+V"})").ok);
  EXPECT_TRUE(plugin().is_registered(dock_));
}

TEST_F(Shortcuts, ResetEmptiesTheMapAndRegistersTheDefaults) {
  ASSERT_TRUE(call("set_shortcut", R"({"id": "dock.toggle", "combo": "Ctrl+B"})").ok);
  ASSERT_TRUE(call("set_shortcut", R"({"id": "page.thing", "combo": "Ctrl+K"})").ok);
  EXPECT_TRUE(call("reset_shortcuts").ok);
  EXPECT_EQ(call("get_shortcuts").value, nlohmann::json::object());
  EXPECT_EQ(nlohmann::json::parse(shortcuts_file()), nlohmann::json::object());
  EXPECT_EQ(page_->events().back(), (std::pair<std::string, std::string>{"quorbin-shortcuts-changed", "{}"}));
  expect_defaults_registered();
  EXPECT_FALSE(plugin().is_registered(make_hotkey(parse_accelerator("Ctrl+B"))));
}

// Clear history moves to Ctrl+Alt+K, then Quick Paste takes Ctrl+Shift+Delete, Clear history's
// default, now free. A reset that freed one slot and registered its default in turn would find
// that default still held by Quick Paste's slot.
TEST_F(Shortcuts, AResetAfterOneIdTookAnothersDefaultRegistersEveryDefault) {
  start_with(*state_.hotkey_clear_history, "Ctrl+Shift+Delete");
  start_with(*state_.hotkey_quickpaste, "Ctrl+`");
  ASSERT_TRUE(call("set_shortcut", R"({"id": "dock.clearHistory", "combo": "Ctrl+Alt+K"})").ok);
  ASSERT_TRUE(call("set_shortcut", R"({"id": "quickpaste.toggle", "combo": "Ctrl+Shift+Delete"})").ok);
  ASSERT_TRUE(call("reset_shortcuts").ok);

  expect_defaults_registered();
  // The system has the three and no other, and the key reaches the program.
  os::sim::Desktop desktop;
  EXPECT_EQ(desktop.hotkeys().size(), 3u);
  const auto clear = host::to_win32(state_.hotkey_clear_history->value);
  ASSERT_TRUE(clear);
  EXPECT_TRUE(desktop.press_hotkey(clear->modifiers, clear->vk));
}

}  // namespace
}  // namespace quorbin::commands
