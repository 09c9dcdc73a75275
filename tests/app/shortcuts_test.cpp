#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "app/recording_sink.hpp"
#include "app_state.hpp"
#include "shortcuts.hpp"

namespace quorbin {
namespace {

struct AcceleratorCase {
  std::string text;
  std::uint32_t modifiers;
  std::uint8_t key;
};

class ParseAccelerator : public ::testing::TestWithParam<AcceleratorCase> {};

TEST_P(ParseAccelerator, GivesModifiersAndKey) {
  const auto& c = GetParam();
  EXPECT_EQ(parse_accelerator(c.text), (ParsedAccelerator{c.modifiers, c.key})) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAccelerator,
    ::testing::Values(AcceleratorCase{"Ctrl+Shift+V", 0x208, 40}, AcceleratorCase{"  Ctrl + Shift + V  ", 0x208, 40},
                      AcceleratorCase{"Ctrl+Shift+Delete", 0x208, 72}, AcceleratorCase{"Ctrl+`", 0x8, 0},
                      AcceleratorCase{"Meta+V", 0x40, 40}, AcceleratorCase{"Win+V", 0x40, 40},
                      AcceleratorCase{"Super+V", 0x40, 40}, AcceleratorCase{"Control+Alt+F1", 0x9, 160},
                      AcceleratorCase{"Ctrl+Shift", 0x208, KEY_NONE}, AcceleratorCase{"Ctrl+X+Y", 0x8, 43},
                      AcceleratorCase{"Ctrl+Q+Foo", 0x8, KEY_NONE}, AcceleratorCase{"ctrl+shift+v", 0, 40},
                      AcceleratorCase{"F10", 0, 169}, AcceleratorCase{"F11", 0, 170}, AcceleratorCase{"F12", 0, 171},
                      AcceleratorCase{"F13", 0, KEY_NONE}, AcceleratorCase{"F0", 0, KEY_NONE},
                      AcceleratorCase{"F01", 0, KEY_NONE}, AcceleratorCase{"", 0, KEY_NONE},
                      AcceleratorCase{"Ctrl++", 0x8, KEY_NONE}, AcceleratorCase{"Alt+Del", 0x1, 72},
                      AcceleratorCase{"Shift+Return", 0x200, 57}, AcceleratorCase{"Alt+PageUp", 0x1, KEY_NONE},
                      AcceleratorCase{"Ctrl+0", 0x8, 5}, AcceleratorCase{"Ctrl+9", 0x8, 14},
                      AcceleratorCase{"Ctrl+/", 0x8, 49}, AcceleratorCase{"Ctrl+'", 0x8, 47},
                      AcceleratorCase{"Ctrl+ArrowUp", 0x8, 82}, AcceleratorCase{"Escape", 0, 114},
                      AcceleratorCase{"Ctrl+#", 0x8, KEY_NONE}),
    quorbin::test::named_by([](const AcceleratorCase& c) { return c.text; }));

TEST(MakeHotkey, DefaultsHaveTheirIds) {
  std::vector<std::uint32_t> ids;
  for (const auto& shortcut : DEFAULT_SHORTCUTS) ids.push_back(make_hotkey(parse_accelerator(shortcut.combo)).id);
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{0x2080028, 0x2080048, 0x80000}));
}

TEST(MakeHotkey, MetaRegistersAsSuper) {
  HotKey hotkey = make_hotkey(parse_accelerator("Meta+V"));
  EXPECT_EQ(hotkey.modifiers, MOD_SUPER);
  EXPECT_EQ(hotkey.id, (0x2000u << 16) | 40u);
  EXPECT_EQ(make_hotkey(parse_accelerator("Ctrl+Win+V")).modifiers, MOD_CONTROL | MOD_SUPER);
}

TEST(EmitShortcutsChanged, CarriesTheWholeMap) {
  test::RecordingSink sink;
  ShortcutMap map{{"dock.toggle", "Ctrl+Shift+V"}, {"page.search", "Ctrl+F"}};
  ASSERT_TRUE(emit_shortcuts_changed(sink, map));
  auto events = sink.events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, "quorbin-shortcuts-changed");
  EXPECT_EQ(nlohmann::json::parse(events[0].payload),
            (nlohmann::json{{"dock.toggle", "Ctrl+Shift+V"}, {"page.search", "Ctrl+F"}}));
}

TEST(AppState, StartsWithTheDefaultSettingsAndIndependentCells) {
  AppState state;
  EXPECT_EQ(state.trash_retention_days->load(), 7u);
  EXPECT_EQ(state.history_retention_days->load(), 30u);
  EXPECT_EQ(state.max_content_size_mb->load(), 10u);
  EXPECT_EQ(state.paste_mode->load(), 0u);
  EXPECT_EQ(state.autoclear_generation->load(), 0u);
  // A task holding one cell sees the setter's value without the rest of the state.
  auto held = state.max_content_size_mb;
  state.max_content_size_mb->store(0);
  EXPECT_EQ(held->load(), 0u);
}

}  // namespace
}  // namespace quorbin
