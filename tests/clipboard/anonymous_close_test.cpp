// Every own clipboard access outside the paste queue closes the clipboard under the anonymous
// token. Whatever path got there (a command that writes, the snapshot reader, a scheduled wipe),
// no thread of the program may keep that token afterwards, and a refused impersonation must
// neither stop the close nor be "reverted".
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>

#include "card/payloads.hpp"
#include "card/vault_item.hpp"
#include "case_names.hpp"
#include "clipboard/snapshot.hpp"
#include "commands/copy_fixture.hpp"
#include "os/sim/security_control.hpp"

namespace quorbin::commands {
namespace {

namespace sim = os::sim;
using test::clipboard_text;

constexpr const char* kAt = "2024-05-01T10:00:00+00:00";

class AnonymousClose;

// One way into the clipboard; it answers whether it did what it is for, and opens and closes the
// clipboard `closes` times.
struct ClosingPath {
  const char* name;
  bool (AnonymousClose::*run)();
  std::size_t closes = 1;
};

enum class Impersonation { Succeeds, Fails };

class AnonymousClose : public testing::CopyFixture,
                       public ::testing::WithParamInterface<std::tuple<ClosingPath, Impersonation>> {
 public:
  bool paste() {
    EXPECT_TRUE(desktop_.focus(editor_));
    {
      std::lock_guard lock(state_.previous_foreground->mutex);
      state_.previous_foreground->value = editor_.hwnd;
    }
    // The editor reads the clipboard on the keystroke, so the test does not open it meanwhile.
    if (!answers("paste_item", add_item("plainText", "pasted words", kAt))) return false;
    return test::eventually([&] { return desktop_.typed_text(editor_) == u"pasted words"; });
  }
  bool copy_of_an_item() { return copies("copy_item", add_item("plainText", "copied words", kAt), u"copied words"); }
  bool copy_of_a_login() { return copies("copy_credential_login", add_account(), u"me"); }
  bool file_paths_as_text() {
    return copies("copy_file_path_as_text", add_item("fileUrl", "C:\\a.txt\nC:\\b.txt", kAt), u"C:\\a.txt\r\nC:\\b.txt");
  }
  bool vault_copy_of_a_secret() { return copies("copy_credential_password", add_account(), u"hunter2"); }
  bool vault_copy_of_a_card_field() { return copies("copy_card_exp", add_card(), u"12/29"); }
  bool auto_clear() { return vault_copy_of_a_secret() && wipe_runs(); }
  bool snapshot_reader() {
    EXPECT_TRUE(desktop_.copy(other_, {sim::clip::text("theirs")}));
    auto snapshot = clipboard::read_clipboard_snapshot();
    return snapshot.kind == clipboard::SnapshotKind::Captured && snapshot.entry &&
           std::string(snapshot.entry->data.begin(), snapshot.entry->data.end()) == "theirs";
  }

 protected:
  // After the fixture's reset of the desktop, which would remove an application added earlier.
  void SetUp() override {
    CopyFixture::SetUp();
    other_ = desktop_.add_application({.image_name = "other.exe"});
    editor_ = desktop_.add_application({.image_name = "editor.exe"});
  }

  bool answers(const char* command, const std::string& id) {
    auto answer = call(command, nlohmann::json{{"id", id}}.dump());
    EXPECT_TRUE(answer.ok) << command << " " << answer.value.dump();
    return answer.ok;
  }
  // The command answered, and the clipboard then holds `text`. Whether it was closed is asked
  // first: reading it from the thread the command ran on would succeed, and close it, either way.
  bool copies(const char* command, const std::string& id, std::u16string_view text) {
    return answers(command, id) && closed_for_others() && clipboard_text() == text;
  }
  // Another program can open the clipboard.
  bool closed_for_others() {
    if (!desktop_.hold_clipboard(other_)) return false;
    desktop_.release_clipboard(other_);
    return true;
  }

  std::string sealed(const std::string& secret) {
    auto sealed = card::protect_secret(secret);
    EXPECT_TRUE(sealed) << sealed.error().message;
    return sealed.value_or("");
  }
  std::string add_account() {
    return add_item("credential", card::serialize_credential_payload({"me", std::nullopt, sealed("hunter2")}), kAt);
  }
  std::string add_card() {
    card::CardPayload card{sealed("4111111111111111"), "1111", "12/29", sealed("123"), "A. Holder",
                           std::nullopt, "visa", std::nullopt};
    return add_item("card", card::serialize_card_payload(card), kAt);
  }

  // Lets the one scheduled wipe through and waits until it has emptied the clipboard; counting the
  // formats does not open it, which would make the wipe's own opening fail.
  bool wipe_runs() {
    if (!clock_.wait_for_sleeper()) return false;
    clock_.let_one_through();
    return test::eventually([] { return test::clipboard_format_count() == 0; });
  }

  sim::Desktop desktop_;
  sim::App other_;
  sim::App editor_;
};

const ClosingPath kPaths[] = {
    {"paste", &AnonymousClose::paste},
    {"copy of an item", &AnonymousClose::copy_of_an_item},
    {"copy of a login", &AnonymousClose::copy_of_a_login},
    {"file paths as text", &AnonymousClose::file_paths_as_text},
    {"vault copy of a secret", &AnonymousClose::vault_copy_of_a_secret},
    {"vault copy of a card field", &AnonymousClose::vault_copy_of_a_card_field},
    {"auto-clear of a copied secret", &AnonymousClose::auto_clear, 2},  // the copy, then the wipe
    {"snapshot reader", &AnonymousClose::snapshot_reader},
};

TEST_P(AnonymousClose, NoThreadKeepsTheAnonymousToken) {
  const auto& [path, impersonation] = GetParam();
  if (impersonation == Impersonation::Fails) sim::inject_failure("ImpersonateAnonymousToken", os::ERROR_ACCESS_DENIED, 100);
  ASSERT_TRUE((this->*path.run)()) << path.name;
  // Every task the path started (the paste's keystroke, the wipe) has ended, and with it its thread.
  join_tasks();

  std::size_t impersonations = sim::journal_of("ImpersonateAnonymousToken").size();
  std::size_t reverts = sim::journal_of("RevertToSelf").size();
  EXPECT_EQ(impersonations, path.closes) << "a close without the anonymous token";
  EXPECT_EQ(sim::threads_left_anonymous(), 0u);
  // A thread that never took the token has nothing to revert, and may be impersonating someone else.
  EXPECT_EQ(reverts, impersonation == Impersonation::Succeeds ? impersonations : 0u);
  // Closed also when the impersonation was refused.
  EXPECT_TRUE(closed_for_others());
}

INSTANTIATE_TEST_SUITE_P(Paths, AnonymousClose,
                         ::testing::Combine(::testing::ValuesIn(kPaths),
                                            ::testing::Values(Impersonation::Succeeds, Impersonation::Fails)),
                         test::named_by([](const std::tuple<ClosingPath, Impersonation>& c) {
                           return std::string(std::get<0>(c).name) +
                                  (std::get<1>(c) == Impersonation::Succeeds ? " reverted" : " impersonation refused");
                         }));

}  // namespace
}  // namespace quorbin::commands
