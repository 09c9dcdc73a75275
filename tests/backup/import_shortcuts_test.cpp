#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backup/backup_fixture.hpp"
#include "case_names.hpp"
#include "global_slots.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32/hotkey.hpp"

namespace quorbin::backup {
namespace {

struct ShortcutImport {
  const char* what;
  ShortcutMap stored;  // before the import; a global id without an entry holds its default
  const char* backup;  // the backup's "shortcuts"
  ShortcutMap expected;
  std::uint32_t applied;
};

void PrintTo(const ShortcutImport& c, std::ostream* out) { *out << c.what; }

constexpr int kHeldElsewhere = 1;

// A program that has run for a while: each global id's stored combination, or its default,
// registered as start-up registers them.
class ImportedShortcuts : public backup_testing::BackupFlow, public ::testing::WithParamInterface<ShortcutImport> {
 protected:
  ~ImportedShortcuts() override { os::UnregisterHotKey(nullptr, kHeldElsewhere); }

  void start_with(const ShortcutMap& stored) {
    state_.shortcuts->value = stored;
    for (const auto& global : GLOBAL_SLOTS) {
      auto& slot = *(state_.*global.slot);
      slot.value = make_hotkey(parse_accelerator(combo_of(stored, global)));
      ASSERT_TRUE(plugin().register_hotkey(slot.value)) << global.id;
    }
  }

  static std::string combo_of(const ShortcutMap& map, const GlobalSlot& global) {
    auto entry = map.find(std::string(global.id));
    return entry == map.end() ? std::string(global.default_combo) : entry->second;
  }

  host::GlobalShortcut& plugin() { return *app_->plugin<host::GlobalShortcut>(); }
};

// After the import, the map, shortcuts.json and what is registered say the same for every global
// id, so that the next start registers what works now; the backup's global combinations are
// taken all together or not at all.
TEST_P(ImportedShortcuts, LeaveTheMapAndTheRegisteredShortcutsInAgreement) {
  const ShortcutImport& c = GetParam();
  start_with(c.stored);
  if (HasFatalFailure()) return;
  // Ctrl+Alt+P, held by another thread as another program would hold it: the system refuses it
  // to the program's main thread.
  ASSERT_TRUE(os::RegisterHotKey(nullptr, kHeldElsewhere, os::MOD_CONTROL | os::MOD_ALT, 'P'));
  test::write_file(file("backup.json"), fmt::format(R"({{"version":1,"shortcuts":{}}})", c.backup));

  auto summary = import(file("backup.json"), std::nullopt);
  ASSERT_TRUE(summary) << summary.error().message;

  EXPECT_EQ(summary->shortcuts_applied, c.applied);
  EXPECT_EQ(state_.shortcuts->value, c.expected);
  EXPECT_EQ(nlohmann::json::parse(test::read_file(app_->data_folder().value() / "shortcuts.json")),
            nlohmann::json(c.expected));
  for (const auto& global : GLOBAL_SLOTS) {
    const HotKey working = make_hotkey(parse_accelerator(combo_of(c.expected, global)));
    EXPECT_EQ((state_.*global.slot)->value, working) << global.id;
    EXPECT_TRUE(plugin().is_registered(working)) << global.id;
  }
  // Nothing else of the backup's stays registered: the three and the other program's.
  EXPECT_EQ(os::sim::Desktop{}.hotkeys().size(), 4u);
  ASSERT_EQ(page_->events().size(), 1u);
  EXPECT_EQ(page_->events()[0].first, "quorbin-shortcuts-changed");
  EXPECT_EQ(nlohmann::json::parse(page_->events()[0].second), nlohmann::json(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Backups, ImportedShortcuts,
    ::testing::Values(
        ShortcutImport{"a combination the dock holds", {}, R"({"quickpaste.toggle":"Ctrl+Shift+V"})", {}, 0},
        ShortcutImport{"one another program holds, after one was taken",
                       {{"dock.toggle", "Ctrl+Alt+D"}},
                       R"({"dock.toggle":"Ctrl+Alt+E","quickpaste.toggle":"Ctrl+Alt+P","page.x":"Y"})",
                       {{"dock.toggle", "Ctrl+Alt+D"}, {"page.x", "Y"}},
                       1},
        ShortcutImport{"one that does not parse",
                       {{"quickpaste.toggle", "Ctrl+Alt+J"}},
                       R"({"dock.toggle":"Ctrl+Alt+E","quickpaste.toggle":"Ctrl+Shift+F13"})",
                       {{"quickpaste.toggle", "Ctrl+Alt+J"}},
                       0},
        ShortcutImport{"a global id the backup lacks keeps its entry, a page's does not",
                       {{"dock.toggle", "Ctrl+Alt+D"}, {"page.old", "X"}},
                       R"({"quickpaste.toggle":"Ctrl+Shift+V"})",
                       {{"dock.toggle", "Ctrl+Alt+D"}, {"quickpaste.toggle", "Ctrl+Shift+V"}},
                       1},
        ShortcutImport{"two ids that trade their combinations",
                       {},
                       R"({"dock.toggle":"Ctrl+`","quickpaste.toggle":"Ctrl+Shift+V"})",
                       {{"dock.toggle", "Ctrl+`"}, {"quickpaste.toggle", "Ctrl+Shift+V"}},
                       2}),
    test::named_by([](const ShortcutImport& c) { return c.what; }));

}  // namespace
}  // namespace quorbin::backup
