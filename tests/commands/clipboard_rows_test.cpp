#include <fmt/format.h>

#include "card/payloads.hpp"
#include "clipboard/html_format.hpp"
#include "commands/copy_fixture.hpp"

namespace quorbin::commands {
namespace {

using testing::Answer;
using testing::CopyFixture;
using test::clipboard_text;

constexpr const char* kAt = "2024-05-01T10:00:00+00:00";

std::string id_arg(const std::string& id) { return nlohmann::json{{"id", id}}.dump(); }

class ClipboardRows : public CopyFixture {
 protected:
  std::string add_login(const std::string& login) {
    return add_item("credential", card::serialize_credential_payload({login, std::nullopt, "c2VjcmV0"}), kAt);
  }
  std::string message(const Answer& answer) { return answer.value.at("message").get<std::string>(); }
};

struct TextCopy {
  const char* type;
  const char* data;
  const char16_t* on_clipboard;
};

TEST_F(ClipboardRows, CopyItemWritesTheItemsOwnTextFormats) {
  for (const TextCopy& c : {TextCopy{"plainText", "plain words", u"plain words"},
                            TextCopy{"url", "https://example.test/a", u"https://example.test/a"},
                            TextCopy{"email", "someone@example.test", u"someone@example.test"}}) {
    auto answer = call("copy_item", id_arg(add_item(c.type, c.data, kAt)));
    ASSERT_TRUE(answer.ok) << c.type << " " << answer.value.dump();
    EXPECT_EQ(answer.value, nullptr);
    EXPECT_EQ(clipboard_text(), c.on_clipboard) << c.type;
  }
  EXPECT_EQ(events_named("clipboard-updated"), 0u);
}

TEST_F(ClipboardRows, CopyItemKeepsAnHtmlItemsMarkupEvenInPlainTextMode) {
  state_.paste_mode->store(1);
  ASSERT_TRUE(call("copy_item", id_arg(add_item("html", "<b>bold</b> words", kAt))).ok);
  EXPECT_TRUE(test::clipboard_has(test::registered(u"HTML Format")));
}

TEST_F(ClipboardRows, CopyItemWorksForATrashedItemAndRefusesVaultItems) {
  std::string trashed = add_item("plainText", "from the trash", kAt, "2024-05-02T10:00:00+00:00");
  ASSERT_TRUE(call("copy_item", id_arg(trashed)).ok);
  EXPECT_EQ(clipboard_text(), u"from the trash");
  auto refused = call("copy_item", id_arg(add_login("me")));
  ASSERT_FALSE(refused.ok);
  EXPECT_EQ(message(refused), "clipboard write failed: unsupported content type for direct paste");
  std::string absent = "00000000-0000-4000-8000-000000000001";
  EXPECT_EQ(message(call("copy_item", id_arg(absent))), fmt::format("item {} not found", absent));
}

TEST_F(ClipboardRows, CopyCredentialLoginStripsMarkupOnlyWhenItLooksLikeMarkup) {
  struct Case {
    const char* login;
    const char16_t* copied;
  };
  for (const Case& c : {Case{"<span>me@example.test</span>", u"me@example.test"},
                        Case{"a<b", u"a<b"},
                        Case{"<p data-pm-slice=\"1 1 []\">me</p>", u"me"}}) {
    auto answer = call("copy_credential_login", id_arg(add_login(c.login)));
    ASSERT_TRUE(answer.ok) << c.login << " " << answer.value.dump();
    EXPECT_EQ(clipboard_text(), c.copied) << c.login;
  }
  EXPECT_EQ(state_.autoclear_generation->load(), 0u);
}

TEST_F(ClipboardRows, CopyCredentialLoginOfOtherDataIsAParseFailure) {
  auto answer = call("copy_credential_login", id_arg(add_item("plainText", "not json", kAt)));
  ASSERT_FALSE(answer.ok);
  EXPECT_TRUE(message(answer).starts_with("parse: ")) << message(answer);
  EXPECT_EQ(message(call("copy_credential_login", id_arg("00000000-0000-4000-8000-000000000002"))),
            "credential not found");
}

TEST_F(ClipboardRows, CopyCredentialLoginReadsThePayloadsArrayFormAndRefusesAKeyGivenTwice) {
  auto listed = call("copy_credential_login", id_arg(add_item("credential", R"(["me@example.test", null, "c2VjcmV0"])", kAt)));
  ASSERT_TRUE(listed.ok) << listed.value.dump();
  EXPECT_EQ(clipboard_text(), u"me@example.test");
  auto twice = call("copy_credential_login",
                    id_arg(add_item("credential", R"({"login":"a","login":"b","password_enc_b64":""})", kAt)));
  ASSERT_FALSE(twice.ok);
  EXPECT_EQ(message(twice), "parse: duplicate field `login` at line 1 column 20");
  EXPECT_EQ(clipboard_text(), u"me@example.test");
}

TEST_F(ClipboardRows, CopyFilePathAsTextJoinsThePathsWithCrLf) {
  std::string id = add_item("fileUrl", "C:\\a.txt\n\n C:\\b.txt\r\n", kAt);
  ASSERT_TRUE(call("copy_file_path_as_text", id_arg(id)).ok);
  EXPECT_EQ(clipboard_text(), u"C:\\a.txt\r\n C:\\b.txt\r");
  auto image = call("copy_file_path_as_text", id_arg(add_item("plainText", "x", kAt)));
  EXPECT_EQ(message(image), "item is not a file clip");
}

TEST_F(ClipboardRows, PasteItemReachesTheEditor) {
  os::sim::Desktop desktop;
  auto editor = desktop.add_application({.image_name = "editor.exe"});
  ASSERT_TRUE(desktop.focus(editor));
  {
    std::lock_guard lock(state_.previous_foreground->mutex);
    state_.previous_foreground->value = editor.hwnd;
  }
  ASSERT_TRUE(call("paste_item", id_arg(add_item("plainText", "typed in", kAt))).ok);
  EXPECT_TRUE(test::eventually([&] { return desktop.typed_text(editor) == u"typed in"; }));
}

TEST_F(ClipboardRows, PasteSequenceAnswersNullAndSkipsUnknownIds) {
  auto answer = call("paste_sequence", R"({"ids": ["abc", "00000000-0000-4000-8000-000000000003"]})");
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  EXPECT_EQ(answer.value, nullptr);
  EXPECT_TRUE(call("get_monitoring_enabled").value.get<bool>());
}

TEST_F(ClipboardRows, MonitoringReadsOffWhileAPasteQueueRuns) {
  state_.monitor->queue_paused->store(true);
  EXPECT_FALSE(call("get_monitoring_enabled").value.get<bool>());
  state_.monitor->queue_paused->store(false);
  EXPECT_TRUE(call("get_monitoring_enabled").value.get<bool>());
}

}  // namespace
}  // namespace quorbin::commands
