#include <fstream>
#include <sstream>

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

TEST_F(Shortcuts, AnInvalidCombinationIsStoredButNotRegistered) {
  auto answer = call("set_shortcut", R"({"id": "dock.toggle", "combo": ""})");
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value, (nlohmann::json{{"message", "invalid combo: "}}));
  EXPECT_EQ(map().at("dock.toggle"), "");
  EXPECT_EQ(state_.hotkey_dock_toggle->value, dock_);
  EXPECT_TRUE(plugin().is_registered(dock_));
  EXPECT_EQ(events_named("quorbin-shortcuts-changed"), 0u);
}

TEST_F(Shortcuts, ARefusedRegistrationKeepsThePreviousShortcut) {
  os::sim::inject_failure("RegisterHotKey", os::ERROR_HOTKEY_ALREADY_REGISTERED);
  auto answer = call("set_shortcut", R"({"id": "dock.toggle", "combo": "Ctrl+B"})");
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value["message"].get<std::string>().rfind("register failed: ", 0), 0u);
  EXPECT_EQ(state_.hotkey_dock_toggle->value, dock_);
  EXPECT_TRUE(plugin().is_registered(dock_));
  EXPECT_EQ(map().at("dock.toggle"), "Ctrl+B");
  EXPECT_EQ(events_named("quorbin-shortcuts-changed"), 0u);
}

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
  for (auto [slot, combo] : {std::pair{state_.hotkey_dock_toggle, "Ctrl+Shift+V"},
                             {state_.hotkey_clear_history, "Ctrl+Shift+Delete"}, {state_.hotkey_quickpaste, "Ctrl+`"}}) {
    EXPECT_EQ(slot->value, make_hotkey(parse_accelerator(combo))) << combo;
    EXPECT_TRUE(plugin().is_registered(slot->value)) << combo;
  }
  EXPECT_FALSE(plugin().is_registered(make_hotkey(parse_accelerator("Ctrl+B"))));
}

}  // namespace
}  // namespace quorbin::commands
