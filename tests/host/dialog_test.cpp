#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/dialog_plugin.hpp"
#include "host/plugin_context.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

class Dialogs : public ::testing::Test {
 protected:
  Dialogs()
      : running_([] {
          Builder builder;
          builder.plugin(std::make_unique<DialogPlugin>());
          return builder;
        }(),
                 testing::context_allowing({"plugin:dialog|open", "plugin:dialog|save", "plugin:dialog|message"})) {}

  Reply call(std::string operation, std::string args) {
    return running_.invoke("plugin:dialog|" + operation, std::move(args), "main");
  }

  testing::RunningApp running_;
  os::sim::Desktop desktop_;
};

TEST_F(Dialogs, OpenAnswersTheChosenPathAndAsksWithTheTitleFiltersAndDefaultName) {
  desktop_.answer_open_dialog("C:\\Users\\ann\\backup.json");
  auto chosen = call("open", R"({"title":"Import","defaultPath":"C:\\Users\\ann\\old.json",)"
                             R"("filters":[{"name":"Backups","extensions":["json","bak"]}]})");
  ASSERT_TRUE(chosen.ok) << chosen.json;
  EXPECT_EQ(chosen.json, R"("C:\\Users\\ann\\backup.json")");
  auto requests = desktop_.file_dialog_requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, os::sim::FileDialogKind::Open);
  EXPECT_EQ(requests[0].title, "Import");
  ASSERT_EQ(requests[0].filters.size(), 1u);
  EXPECT_EQ(requests[0].filters[0].name, "Backups");
  EXPECT_EQ(requests[0].filters[0].pattern, "*.json;*.bak");
  EXPECT_EQ(requests[0].filter_index, 1u);
  EXPECT_EQ(requests[0].initial_file, "old.json");
  EXPECT_EQ(requests[0].initial_dir, "C:\\Users\\ann");
}

TEST_F(Dialogs, SaveAddsTheFirstFiltersExtensionToANameWithout) {
  desktop_.answer_save_dialog("C:\\Users\\ann\\export");
  auto chosen = call("save", R"({"defaultPath":"quorbin-backup.json","filters":[{"name":"Backups","extensions":["json"]}]})");
  ASSERT_TRUE(chosen.ok) << chosen.json;
  EXPECT_EQ(chosen.json, R"("C:\\Users\\ann\\export.json")");
  auto requests = desktop_.file_dialog_requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, os::sim::FileDialogKind::Save);
  EXPECT_TRUE(requests[0].flags & os::OFN_OVERWRITEPROMPT);
  EXPECT_EQ(requests[0].initial_file, "quorbin-backup.json");
  EXPECT_FALSE(requests[0].initial_dir);
}

TEST_F(Dialogs, WithNoAnswerQueuedFileDialogsAreCancelledAsNull) {
  desktop_.answer_open_dialog(std::nullopt);
  EXPECT_EQ(call("open", "{}").json, "null");
  auto saved = call("save", "{}");
  EXPECT_TRUE(saved.ok);
  EXPECT_EQ(saved.json, "null");
  EXPECT_EQ(desktop_.file_dialog_requests().size(), 2u);
}

TEST_F(Dialogs, AFailedFileDialogIsAnErrorNotACancel) {
  os::sim::inject_failure("GetOpenFileNameW", os::ERROR_INVALID_PARAMETER);
  auto chosen = call("open", "{}");
  EXPECT_FALSE(chosen.ok);
  EXPECT_NE(chosen.json.find("GetOpenFileNameW"), std::string::npos) << chosen.json;
}

TEST_F(Dialogs, ADialogBelongsToTheCallingPagesWindow) {
  desktop_.answer_open_dialog(std::nullopt);
  ASSERT_TRUE(call("open", "{}").ok);
  ASSERT_TRUE(call("message", R"({"message":"Done"})").ok);
  os::HWND main = *running_.app().get_window("main")->hwnd();
  EXPECT_EQ(desktop_.file_dialog_requests().at(0).owner, main);
  EXPECT_EQ(desktop_.message_box_requests().at(0).owner, main);
}

TEST_F(Dialogs, WithoutACallingWindowADialogHasNoOwner) {
  // A floating card's page whose window has closed meanwhile, and a call from no window at all.
  desktop_.answer_save_dialog("C:\\Users\\ann\\out.json");
  auto saved = running_.invoke("plugin:dialog|save", "{}", "float-0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(saved.ok) << saved.json;
  EXPECT_EQ(saved.json, R"("C:\\Users\\ann\\out.json")");
  auto* dialogs = running_.app().plugin<DialogPlugin>();
  ASSERT_NE(dialogs, nullptr);
  auto answered = running_.app().run_on_main(
      [&] { return dialogs->invoke(running_.app(), "message", nlohmann::json{{"message", "Done"}}, ""); });
  ASSERT_TRUE(answered && *answered && **answered) << (answered && *answered ? "" : "failed");
  EXPECT_EQ(***answered, "true");
  EXPECT_EQ(desktop_.file_dialog_requests().at(0).owner, nullptr);
  EXPECT_EQ(desktop_.message_box_requests().at(0).owner, nullptr);
}

struct MessageCase {
  const char* name;
  const char* args;
  std::optional<int> pressed;  // none: the user closes the box
  const char* answer;
  os::UINT style;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxes : public Dialogs, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageBoxes, TrueOnlyForTheFirstButton) {
  const auto& c = GetParam();
  if (c.pressed) desktop_.answer_message_box(*c.pressed);
  auto answer = call("message", c.args);
  ASSERT_TRUE(answer.ok) << answer.json;
  EXPECT_EQ(answer.json, c.answer);
  auto requests = desktop_.message_box_requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].type, c.style);
  EXPECT_EQ(requests[0].text, "Clear history?");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxes,
    ::testing::Values(
        MessageCase{"OkClosed", R"({"message":"Clear history?","buttons":"Ok"})", std::nullopt, "true", os::MB_OK},
        MessageCase{"YesPressed", R"({"message":"Clear history?","buttons":"YesNo","kind":"warning"})", os::IDYES, "true",
                    os::MB_YESNO | os::MB_ICONWARNING},
        MessageCase{"NoPressed", R"({"message":"Clear history?","buttons":"YesNo"})", os::IDNO, "false", os::MB_YESNO},
        MessageCase{"YesNoClosed", R"({"message":"Clear history?","buttons":"YesNo"})", std::nullopt, "false", os::MB_YESNO},
        MessageCase{"OkPressed", R"({"message":"Clear history?","buttons":"OkCancel","kind":"error"})", os::IDOK, "true",
                    os::MB_OKCANCEL | os::MB_ICONERROR},
        MessageCase{"OkCancelClosed", R"({"message":"Clear history?","buttons":"OkCancel","title":"Quorbin"})", std::nullopt, "false",
                    os::MB_OKCANCEL}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, AMessageWithUnknownButtonsIsRefusedWithoutABox) {
  auto answer = call("message", R"({"message":"Sure?","buttons":"AbortRetry"})");
  EXPECT_FALSE(answer.ok);
  EXPECT_TRUE(desktop_.message_box_requests().empty());
}

}  // namespace
}  // namespace quorbin::host
