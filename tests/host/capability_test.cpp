#include <gtest/gtest.h>

#include "case_names.hpp"
#include "host/capability.hpp"

namespace quorbin::host {
namespace {

struct GlobCase {
  const char* pattern;
  const char* text;
  bool matches;
};

void PrintTo(const GlobCase& c, std::ostream* out) { *out << '"' << c.pattern << "\" ~ \"" << c.text << '"'; }

class Glob : public ::testing::TestWithParam<GlobCase> {};

TEST_P(Glob, MatchesLikeAShell) {
  EXPECT_EQ(glob_match(GetParam().pattern, GetParam().text), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, Glob,
                         ::testing::Values(GlobCase{"main", "main", true}, GlobCase{"main", "mainx", false},
                                         GlobCase{"main", "mai", false}, GlobCase{"main", "Main", false},
                                         GlobCase{"float-*", "float-", true}, GlobCase{"float-*", "float-abc", true},
                                         GlobCase{"float-*", "float", false}, GlobCase{"float-*", "xfloat-a", false},
                                         GlobCase{"*", "", true}, GlobCase{"", "", true}, GlobCase{"", "a", false},
                                         GlobCase{"a?c", "abc", true}, GlobCase{"a?c", "ac", false},
                                         GlobCase{"a*b*c", "aXbYbZc", true}, GlobCase{"a*b*c", "aXbYbZ", false},
                                         GlobCase{"*-*", "float-1", true}, GlobCase{"**x", "aax", true},
                                         GlobCase{"*a", "bab", false}),
    quorbin::test::named_by([](const GlobCase& c) { return std::string(c.pattern) + " " + c.text; }));

// The page capability's windows with a few of its operations, and a second capability that
// grants one more operation to a different window only.
CapabilityCheck test_table() {
  return CapabilityCheck({
      Capability{.identifier = "pages",
                 .windows = {"main", "notifications", "quickpaste", "settings", "float-*"},
                 .operations = {"plugin:window|close", "plugin:window|show", "plugin:event|emit",
                                "plugin:clipboard-manager|read_text", "plugin:clipboard-manager|write_text"}},
      Capability{.identifier = "settings-only", .windows = {"settings"}, .operations = {"plugin:autostart|enable"}},
  });
}

struct CheckCase {
  const char* name;
  const char* label;
  const char* command;
  bool allowed;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Check, AllowsOnlyWhatACapabilityGrantsToTheLabel) {
  auto result = test_table().check(GetParam().label, GetParam().command);
  EXPECT_EQ(result.has_value(), GetParam().allowed);
  if (!result) {
    EXPECT_EQ(result.error().message,
              fmt::format("{} not allowed on window '{}'", GetParam().command, GetParam().label));
  }
}

constexpr const char* kFloating = "float-0123456789abcdef0123456789abcdef";

INSTANTIATE_TEST_SUITE_P(
    Cases, Check,
    ::testing::Values(
        CheckCase{"FloatingCardClosesItsWindow", kFloating, "plugin:window|close", true},
        CheckCase{"FloatingCardEmits", kFloating, "plugin:event|emit", true},
        CheckCase{"OtherLabelGetsNoBuiltin", "popup", "plugin:window|close", false},
        CheckCase{"OtherLabelStillRunsProgramCommands", "popup", "list_items", true},
        CheckCase{"LabelIsCaseSensitive", "Main", "plugin:window|show", false},
        CheckCase{"PrefixOfAPatternIsNotEnough", "float", "plugin:window|close", false},
        CheckCase{"GlobalShortcutRegisterFails", "main", "plugin:global-shortcut|register", false},
        CheckCase{"GlobalShortcutUnregisterFails", "settings", "plugin:global-shortcut|unregister_all", false},
        CheckCase{"ClipboardClearFails", "main", "plugin:clipboard-manager|clear", false},
        CheckCase{"ClipboardWriteHtmlFails", kFloating, "plugin:clipboard-manager|write_html", false},
        CheckCase{"ClipboardWriteTextAllowed", "quickpaste", "plugin:clipboard-manager|write_text", true},
        CheckCase{"OperationGrantedForItsOwnWindow", "settings", "plugin:autostart|enable", true},
        CheckCase{"OperationNotLentToTheOtherCapabilitysWindows", "main", "plugin:autostart|enable", false},
        CheckCase{"UnknownOperationFails", "main", "plugin:window|set_fullscreen", false}),
    [](const auto& info) { return info.param.name; });

TEST(Check, ProgramCommandsAreNotBuiltinOperations) {
  EXPECT_TRUE(is_builtin_operation("plugin:window|show"));
  EXPECT_FALSE(is_builtin_operation("list_items"));
  EXPECT_FALSE(is_builtin_operation("paste_item"));
}

TEST(Check, WithNoCapabilityEveryBuiltinFailsAndProgramCommandsStillRun) {
  CapabilityCheck none({});
  EXPECT_FALSE(none.check("main", "plugin:window|show"));
  EXPECT_TRUE(none.check("main", "quit_app"));
}

}  // namespace
}  // namespace quorbin::host
