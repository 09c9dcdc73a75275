#include <chrono>

#include "card/payloads.hpp"
#include "card/vault_item.hpp"
#include "commands/copy_fixture.hpp"

namespace quorbin::commands {
namespace {

using namespace std::chrono_literals;
using test::clipboard_text;

constexpr const char* kAt = "2024-05-01T10:00:00+00:00";

std::string id_arg(const std::string& id) { return nlohmann::json{{"id", id}}.dump(); }

class VaultCopyRows : public testing::CopyFixture {
 protected:
  std::string protect(const std::string& secret) {
    auto sealed = card::protect_secret(secret);
    EXPECT_TRUE(sealed) << sealed.error().message;
    return sealed.value_or("");
  }
  std::string add_card() {
    card::CardPayload card{protect("4111111111111111"), "1111", "12/29", protect("123"), "A. Holder",
                           std::nullopt, "visa", std::nullopt};
    return add_item("card", card::serialize_card_payload(card), kAt);
  }
  std::string add_account() {
    return add_item("credential", card::serialize_credential_payload({"me", std::nullopt, protect("hunter2")}), kAt);
  }
  // Lets one waiting wipe through and waits until the clipboard is empty. The wait counts the
  // formats without opening the clipboard: holding it open would make the wipe's own opening fail.
  bool wipe_runs() {
    if (!clock_.wait_for_sleeper()) return false;
    clock_.let_one_through();
    return test::eventually([] { return test::clipboard_format_count() == 0; });
  }
  // After the fixture's reset of the desktop, which would remove an application added earlier.
  void SetUp() override {
    CopyFixture::SetUp();
    other_ = desktop_.add_application({.image_name = "other.exe"});
  }
  os::sim::Desktop desktop_;
  os::sim::App other_;
};

struct SecretCase {
  const char* command;
  bool card;
  const char16_t* copied;
  std::chrono::seconds delay;
};

TEST_F(VaultCopyRows, ASecretIsWipedAfterItsDelay) {
  for (const SecretCase& c : {SecretCase{"copy_card_number", true, u"4111111111111111", 30s},
                              SecretCase{"copy_card_cvv", true, u"123", 15s},
                              SecretCase{"copy_credential_password", false, u"hunter2", 30s}}) {
    std::string id = c.card ? add_card() : add_account();
    auto start = clock_.now_steady();
    auto answer = call(c.command, id_arg(id));
    ASSERT_TRUE(answer.ok) << c.command << " " << answer.value.dump();
    EXPECT_EQ(clipboard_text(), c.copied) << c.command;
    ASSERT_TRUE(wipe_runs()) << c.command;
    EXPECT_EQ(clock_.now_steady() - start, c.delay) << c.command;
  }
}

TEST_F(VaultCopyRows, PlainCardFieldsStayOnTheClipboard) {
  std::string id = add_card();
  ASSERT_TRUE(call("copy_card_exp", id_arg(id)).ok);
  EXPECT_EQ(clipboard_text(), u"12/29");
  ASSERT_TRUE(call("copy_card_holder", id_arg(id)).ok);
  EXPECT_EQ(clipboard_text(), u"A. Holder");
  EXPECT_EQ(state_.autoclear_generation->load(), 0u);
}

TEST_F(VaultCopyRows, OnlyTheNewestSecretCopyWipes) {
  ASSERT_TRUE(call("copy_card_number", id_arg(add_card())).ok);
  ASSERT_TRUE(call("copy_credential_password", id_arg(add_account())).ok);
  // The number is back on the clipboard: only a superseded wipe leaves it there.
  ASSERT_TRUE(desktop_.copy(other_, {os::sim::clip::text("4111111111111111")}));
  ASSERT_TRUE(clock_.wait_for_sleeper(2));
  clock_.let_one_through();
  clock_.let_one_through();
  join_tasks();
  EXPECT_EQ(clipboard_text(), u"4111111111111111");
}

TEST_F(VaultCopyRows, TextCopiedSinceIsLeftAlone) {
  ASSERT_TRUE(call("copy_card_cvv", id_arg(add_card())).ok);
  ASSERT_TRUE(desktop_.copy(other_, {os::sim::clip::text("the user's own text")}));
  ASSERT_TRUE(clock_.wait_for_sleeper());
  clock_.let_one_through();
  join_tasks();
  EXPECT_EQ(clipboard_text(), u"the user's own text");
}

TEST_F(VaultCopyRows, AFailedCopyLeavesClipboardAndCounterAlone) {
  auto answer = call("copy_card_number", id_arg(add_item("plainText", "not a card", kAt)));
  ASSERT_FALSE(answer.ok);
  EXPECT_TRUE(answer.value.at("message").get<std::string>().starts_with("parse: "));
  EXPECT_EQ(call("copy_credential_password", id_arg("00000000-0000-4000-8000-000000000004")).value.at("message"),
            "credential not found");
  EXPECT_EQ(state_.autoclear_generation->load(), 0u);
  EXPECT_FALSE(clipboard_text());
}

}  // namespace
}  // namespace quorbin::commands
