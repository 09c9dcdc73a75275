#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <ostream>

#include "commands/command_fixture.hpp"
#include "commands/command_table.hpp"

namespace quorbin::commands {
namespace {

using testing::CommandFixture;

// A value each kind accepts, so that the keys before the one under test read cleanly.
nlohmann::json good_value(ArgKind kind) {
  switch (kind) {
    case ArgKind::Text:
    case ArgKind::OptionalText:
      return "x";
    case ArgKind::Bool:
    case ArgKind::OptionalBool:
      return false;
    case ArgKind::U8:
    case ArgKind::U32:
    case ArgKind::I32:
    case ArgKind::OptionalI64:
    case ArgKind::OptionalU32:
      return 3;
    case ArgKind::TextList:
      return nlohmann::json::array();
    case ArgKind::CardRects:
      return nlohmann::json::array();
    case ArgKind::BackupScope:
      return nlohmann::json::array({false, false, false, false, false, false, false});
    case ArgKind::JsonValue:
      return nullptr;
  }
  return nullptr;
}

const nlohmann::json kAbsent = nlohmann::json::value_t::discarded;

// Values each kind refuses; kAbsent stands for the key left out.
std::vector<nlohmann::json> bad_values(ArgKind kind) {
  using J = nlohmann::json;
  switch (kind) {
    case ArgKind::Text:
      return {kAbsent, nullptr, 5, true, J::array(), J::object()};
    case ArgKind::Bool:
      return {kAbsent, nullptr, 1, "true"};
    case ArgKind::U8:
      return {kAbsent, nullptr, 2.5, 5.0, "5", -1, 256, 4294967296ULL, true};
    case ArgKind::U32:
      return {kAbsent, nullptr, 2.5, 5.0, "5", -1, 4294967296ULL};
    case ArgKind::I32:
      return {kAbsent, nullptr, 2.5, 5.0, "5", 2147483648LL, -2147483649LL, true};
    case ArgKind::OptionalBool:
      return {1, "true", J::array(), J::object()};
    case ArgKind::OptionalText:
      return {5, true, J::array(), J::object()};
    case ArgKind::OptionalI64:
      return {2.5, 5.0, "5", 9223372036854775808ULL, true};
    case ArgKind::OptionalU32:
      return {2.5, 5.0, "5", -1, 4294967296ULL};
    case ArgKind::TextList:
      return {kAbsent, nullptr, "a", J::array({1}), J::object()};
    case ArgKind::CardRects:
      return {kAbsent, nullptr, 5, J::array({J::object({{"x", 1}})}), J::array({J::array({1, 2, 3})}),
              J::array({J::object({{"x", "1"}, {"y", 0}, {"w", 0}, {"h", 0}})})};
    case ArgKind::BackupScope:
      return {kAbsent, nullptr, "all", J::object(), J::array({true, true, true, true, true, true}),
              J::array({true, true, true, true, true, true, true, true}),
              J::object({{"settings", 1}, {"shortcuts", true}, {"history", true}, {"pinned", true}, {"trash", true},
                         {"accounts", true}, {"cards", true}})};
    case ArgKind::JsonValue:
      return {kAbsent};
  }
  return {};
}

std::vector<ReadSpec> page_args(const CommandRow& row) {
  std::vector<ReadSpec> out;
  for (const auto& spec : row.reads)
    if (spec.source == ReadSpec::Source::Page) out.push_back(spec);
  return out;
}

class Dispatcher : public CommandFixture {
 protected:
  // What a refused call must leave alone.
  void expect_nothing_changed(const std::string& context) {
    EXPECT_EQ(page_->events().size(), 0u) << context;
    EXPECT_EQ(state_.history_retention_days->load(), 30u) << context;
    EXPECT_EQ(state_.paste_mode->load(), 0u) << context;
    EXPECT_FALSE(state_.monitor->paused->load()) << context;
    EXPECT_TRUE(os::sim::shell_execute_requests().empty()) << context;
    EXPECT_TRUE(os::sim::journal_of("DwmSetWindowAttribute").empty()) << context;
    EXPECT_TRUE(os::sim::journal_of("SetWindowRgn").empty()) << context;
  }
};

TEST_F(Dispatcher, EveryRowRefusesEveryWrongArgumentWithThePlainInvalidArgsText) {
  int refusals = 0;
  for (const auto& row : command_table()) {
    auto args = page_args(row);
    for (std::size_t tested = 0; tested < args.size(); ++tested) {
      for (const auto& bad : bad_values(args[tested].kind)) {
        nlohmann::json body = nlohmann::json::object();
        for (std::size_t i = 0; i < tested; ++i) body[std::string(args[i].key)] = good_value(args[i].kind);
        if (!bad.is_discarded()) body[std::string(args[tested].key)] = bad;
        std::string context = fmt::format("{} {}", row.name, body.dump());
        auto answer = call(std::string(row.name), body.dump());
        ASSERT_FALSE(answer.ok) << context;
        ASSERT_TRUE(answer.value.is_string()) << context << " " << answer.value.dump();
        std::string prefix = fmt::format("invalid args `{}` for command `{}`: ", args[tested].key, row.name);
        std::string text = answer.value.get<std::string>();
        EXPECT_EQ(text.substr(0, prefix.size()), prefix) << context;
        if (bad.is_discarded()) {
          EXPECT_EQ(text, prefix + fmt::format("command {} missing required key {}", row.name, args[tested].key));
        }
        expect_nothing_changed(context);
        ++refusals;
      }
    }
  }
  EXPECT_GT(refusals, 150);
}

TEST_F(Dispatcher, EveryRowRefusesAPageArgumentGivenTwice) {
  int refusals = 0;
  for (const auto& row : command_table()) {
    auto args = page_args(row);
    for (std::size_t tested = 0; tested < args.size(); ++tested) {
      std::string body = "{";
      for (std::size_t i = 0; i < tested; ++i)
        body += fmt::format("{}:{},", nlohmann::json(args[i].key).dump(), good_value(args[i].kind).dump());
      const std::string member =
          fmt::format("{}:{}", nlohmann::json(args[tested].key).dump(), good_value(args[tested].kind).dump());
      body += member + "," + member + "}";
      auto answer = call(std::string(row.name), body);
      ASSERT_FALSE(answer.ok) << row.name << " " << body;
      EXPECT_EQ(answer.value, fmt::format("invalid args `{0}` for command `{1}`: duplicate field `{0}`", args[tested].key,
                                          row.name))
          << body;
      expect_nothing_changed(fmt::format("{} {}", row.name, body));
      ++refusals;
    }
  }
  EXPECT_GT(refusals, 60);
}

// Every argument that is a record, in each of its forms: a key given twice inside it is refused
// with the record reader's reason, and the array forms read as before.
struct RecordCase {
  const char* name;
  const char* command;
  const char* key;
  std::string body;
  // Empty: the call succeeds.
  std::string reason;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class RecordArguments : public Dispatcher, public ::testing::WithParamInterface<RecordCase> {
 protected:
  std::string backup_path() const { return nlohmann::json((sandbox_.root() / "scope.json").string()).dump(); }
};

TEST_P(RecordArguments, AreReadStrictlyInEveryForm) {
  const RecordCase& c = GetParam();
  std::string body = c.body;
  if (auto at = body.find("PATH"); at != std::string::npos) body.replace(at, 4, backup_path());
  auto answer = call(c.command, body);
  if (c.reason.empty()) {
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    EXPECT_EQ(answer.value, nullptr);
    if (std::string_view(c.command) == "export_backup") {
      EXPECT_TRUE(std::filesystem::exists(sandbox_.root() / "scope.json"));
    } else {
      auto created = os::sim::journal_of("CreateRoundRectRgn");
      ASSERT_EQ(created.size(), 2u);
      EXPECT_EQ(created[0].args, "9, 19, 311, 101, 26, 26");
    }
    return;
  }
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value, fmt::format("invalid args `{}` for command `{}`: {}", c.key, c.command, c.reason));
  expect_nothing_changed(body);
  EXPECT_FALSE(std::filesystem::exists(sandbox_.root() / "scope.json"));
}

const std::string kScopeTail = R"(, "path": PATH, "passphrase": null, "frontendSettings": {"theme": "dark"}})";

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordArguments,
    ::testing::Values(
        RecordCase{"CardRectKeyTwice", "set_notifications_hit_region", "rects",
                   R"({"rects": [{"x": 1, "y": 2, "w": 3, "h": 4, "x": 5}]})", "duplicate field `x`"},
        RecordCase{"SecondCardRectKeyTwice", "set_notifications_hit_region", "rects",
                   R"({"rects": [[1, 2, 3, 4], {"h": 4, "x": 1, "y": 2, "w": 3, "h": 4}]})", "duplicate field `h`"},
        RecordCase{"CardRectsGivenTwice", "set_notifications_hit_region", "rects", R"({"rects": [], "rects": []})",
                   "duplicate field `rects`"},
        RecordCase{"CardRectAsFourNumbers", "set_notifications_hit_region", "rects",
                   R"({"rects": [[10, 20, 300, 80], {"x": 0, "y": 0, "w": 1.5, "h": 1, "note": 1}]})", ""},
        RecordCase{"BackupScopeKeyTwice", "export_backup", "scope",
                   R"({"scope": {"settings": true, "shortcuts": true, "history": true, "pinned": true, "trash": true,)"
                   R"( "accounts": false, "cards": false, "trash": false})" + kScopeTail,
                   "duplicate field `trash`"},
        RecordCase{"BackupScopeGivenTwice", "export_backup", "scope",
                   R"({"scope": [true, true, true, true, true, false, false], "scope": [true, true, true, true, true, false, false])" +
                       kScopeTail,
                   "duplicate field `scope`"},
        RecordCase{"BackupScopeAsSevenBooleans", "export_backup", "scope",
                   R"({"scope": [true, true, true, true, true, false, false])" + kScopeTail, ""},
        RecordCase{"BackupScopeAsObject", "export_backup", "scope",
                   R"({"scope": {"cards": false, "accounts": false, "trash": true, "pinned": true, "history": true,)"
                   R"( "shortcuts": true, "settings": true, "other": [1]})" + kScopeTail,
                   ""}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST_F(Dispatcher, ABytesPayloadFailsAtTheFirstPageArgumentAndOnlyThere) {
  for (const auto& row : command_table()) {
    if (row.name == "quit_app") continue;
    auto args = page_args(row);
    auto answer = call_raw(std::string(row.name));
    if (args.empty()) {
      EXPECT_TRUE(answer.ok) << row.name << " " << answer.value.dump();
      continue;
    }
    ASSERT_FALSE(answer.ok) << row.name;
    EXPECT_EQ(answer.value, fmt::format("invalid args `{}` for command `{}`: command {} expected a value for key {} but "
                                        "the IPC call used a bytes payload",
                                        args[0].key, row.name, row.name, args[0].key));
  }
}

TEST_F(Dispatcher, AnUnknownNameIsLeftToTheFramework) {
  for (std::string name : {"List_items", "list_items ", "plist_items", "list_item", "", "copy_items", "paste_item_",
                           "Copy_card_number", "export_backup2", "a_name_far_longer_than_any_command_name_is"}) {
    auto answer = call(name);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.value, fmt::format("Command {} not found", name));
  }
}

TEST_F(Dispatcher, TheFirstMissingKeyInReadingOrderIsNamed) {
  auto answer = call("set_titlebar_colors", "{}");
  EXPECT_EQ(answer.value, "invalid args `label` for command `set_titlebar_colors`: command set_titlebar_colors missing "
                          "required key label");
  answer = call("set_pinned", R"({"pinned": true})");
  EXPECT_EQ(answer.value, "invalid args `id` for command `set_pinned`: command set_pinned missing required key id");
}

TEST_F(Dispatcher, ExtraKeysAreIgnored) {
  auto answer = call("set_paste_mode", R"({"mode": 1, "state": "mine", "other": [1, 2]})");
  EXPECT_TRUE(answer.ok) << answer.value.dump();
  EXPECT_EQ(state_.paste_mode->load(), 1u);
  EXPECT_TRUE(call("reposition_notifications_window", R"({"anything": {"at": "all"}})").ok);
}

TEST_F(Dispatcher, OptionalArgumentsTakeAbsentAndNullAlike) {
  for (int i = 0; i < 3; ++i) add_item("plainText", fmt::format("text {}", i), fmt::format("2024-05-0{}T10:00:00+00:00", i + 1));
  auto absent = call("list_items", "{}");
  auto null = call("list_items", R"({"limit": null})");
  ASSERT_TRUE(absent.ok && null.ok);
  EXPECT_EQ(absent.value, null.value);
  EXPECT_EQ(absent.value.size(), 3u);
}

TEST_F(Dispatcher, ABodysFailureIsAnErrorObject) {
  auto answer = call("get_text", R"({"id": "abc"})");
  ASSERT_FALSE(answer.ok);
  ASSERT_TRUE(answer.value.is_object());
  EXPECT_EQ(answer.value.size(), 1u);
  EXPECT_EQ(answer.value["message"].get<std::string>().rfind("invalid uuid: ", 0), 0u);
}

class WithoutState : public CommandFixture {
 protected:
  WithoutState() { manage_state_ = false; }
};

TEST_F(WithoutState, EveryRowThatReadsTheStateFailsWithTheMissingStateText) {
  for (const auto& row : command_table()) {
    bool reads_state = std::ranges::any_of(row.reads, [](const ReadSpec& s) { return s.source == ReadSpec::Source::State; });
    if (!reads_state) continue;
    auto answer = call(std::string(row.name), R"({"id": "x", "ids": [], "days": 1})");
    ASSERT_FALSE(answer.ok) << row.name;
    EXPECT_EQ(answer.value, fmt::format("state not managed for field `state` on command `{}`", row.name));
  }
  EXPECT_TRUE(call("get_sound_enabled").ok);
}

}  // namespace
}  // namespace quorbin::commands
