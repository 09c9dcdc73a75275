#include <gtest/gtest.h>

#include "card/card_commands.hpp"
#include "card/credential_commands.hpp"
#include "card/payloads.hpp"
#include "card/vault_fixture.hpp"
#include "os/sim/security_control.hpp"
#include "store/items.hpp"
#include "util/uuid.hpp"

namespace quorbin::card {
namespace {

using test::SeedRow;
using test::test_id;

class CardCommands : public test::VaultTest {
 protected:
  ~CardCommands() override { os::sim::set_current_user(os::sim::kDefaultUser); }

  void seed_item(int n, std::string data, std::optional<std::string> deleted_at = std::nullopt,
                 std::string content_type = "plainText") {
    test::seed(store(), SeedRow{test_id(n), std::move(data), "2024-01-01T00:00:0" + std::to_string(n % 10) + "+00:00",
                                std::move(content_type), false, std::move(deleted_at)});
  }
  void set_source_app(int n, std::string app) {
    test::exec(store(), "UPDATE clipboard_items SET source_app = '" + app + "' WHERE id = '" + test_id(n) + "'");
  }

  SaveCardArgs card_args(std::vector<std::string> sources = {}) {
    return SaveCardArgs{std::move(sources), "4242 4242-4242 4242", " 12/29 ", " 123 ", " anna smith ", std::nullopt};
  }
};

TEST_F(CardCommands, SaveCardStoresTheDigitsProtectedAndDeletesItsSourcesForGood) {
  seed_item(1, "4242424242424242");
  seed_item(2, "123", "2024-02-01T00:00:00+00:00");
  set_source_app(2, "notes.exe");
  auto id = save_card(state_, sink_, card_args({"not-a-uuid", test_id(1), test_id(2)}));
  ASSERT_TRUE(id) << id.error().message;

  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(rows("id = '" + test_id(1) + "' OR id = '" + test_id(2) + "'"), 0);
  EXPECT_EQ(test::query_int(store(), "PRAGMA secure_delete"), 1);
  auto item = store::load_item(store(), util::parse_uuid(*id).value()).value().value();
  EXPECT_EQ(item.content_type, models::ContentType::Card);
  EXPECT_EQ(item.text_preview, "Visa · •••• 4242");
  EXPECT_EQ(item.source_app, "notes.exe");
  const std::string data(item.data.begin(), item.data.end());
  EXPECT_EQ(data.find("4242424242424242"), std::string::npos);
  EXPECT_EQ(reveal_card_number(state_, *id).value(), "4242424242424242");
  EXPECT_EQ(reveal_card_cvv(state_, *id).value(), "123");
  EXPECT_EQ(sink_.events(), (std::vector<test::EmittedEvent>{{"clipboard-updated", R"({"inserted":false})"}}));

  auto details = get_card(state_, *id).value().value();
  EXPECT_EQ(to_json(details), R"({"id":")" + *id +
                                  R"(","last4":"4242","exp":"12/29","holder":"anna smith","label":null,)"
                                  R"("brand":"Visa","bank":null,"hasCvv":true})");
}

TEST_F(CardCommands, SavingLeavesTheCopiedSecretsNeitherInTheDatabaseNorInItsLog) {
  const auto db = sandbox_.root() / "data" / "quorbin.db";
  seed_item(1, "4242 4242 4242 4242");
  seed_item(2, "anna@example.com");
  seed_item(3, "correct horse battery staple");
  for (std::string_view secret : {"4242 4242 4242 4242", "correct horse battery staple"})
    ASSERT_TRUE(test::files_hold(db, secret)) << secret;
  ASSERT_TRUE(save_card(state_, sink_, card_args({test_id(1)})));
  EXPECT_FALSE(test::files_hold(db, "4242 4242 4242 4242"));
  ASSERT_TRUE(save_credential(state_, sink_, {test_id(2), test_id(3), std::nullopt}));
  EXPECT_FALSE(test::files_hold(db, "correct horse battery staple"));
  EXPECT_EQ(rows(), 2);
}

TEST_F(CardCommands, SavingEmptiesTheLogOnceForAllItsSources) {
  for (int n = 1; n <= 5; ++n) seed_item(n, "source " + std::to_string(n));
  int before = test::WalWatch::installed().log_truncations();
  ASSERT_TRUE(save_card(state_, sink_, card_args({test_id(1), test_id(2), test_id(3)})));
  EXPECT_EQ(test::WalWatch::installed().log_truncations() - before, 1);
  before = test::WalWatch::installed().log_truncations();
  ASSERT_TRUE(save_credential(state_, sink_, {test_id(4), test_id(5), std::nullopt}));
  EXPECT_EQ(test::WalWatch::installed().log_truncations() - before, 1);
  EXPECT_EQ(rows(), 2);
}

TEST_F(CardCommands, SaveCardRefusesALengthOutsideThirteenToNineteenAndTouchesNothing) {
  seed_item(1, "x");
  for (std::string number : {"4242 4242 4242", "4242424242424242424 2"}) {
    auto args = card_args({test_id(1)});
    args.number = number;
    EXPECT_EQ(save_card(state_, sink_, args).error().message, "card number length must be 13-19 digits");
  }
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(sink_.events().empty());
}

TEST_F(CardCommands, ACardWithoutCvvOrLabelShowsTheBrandAndAnEmptyCvv) {
  auto args = card_args();
  args.number = "4000 0000 0000 0002";  // fails Luhn: still saved
  args.cvv = " \t";
  args.label = "  ";
  auto id = save_card(state_, sink_, args).value();
  auto details = get_card(state_, id).value().value();
  EXPECT_FALSE(details.has_cvv);
  EXPECT_EQ(details.label, std::nullopt);
  EXPECT_EQ(reveal_card_cvv(state_, id).value(), "");
  EXPECT_EQ(test::query_text(store(), "SELECT text_preview FROM clipboard_items"), "Visa · •••• 0002");
}

TEST_F(CardCommands, GetCardAnswersNullForOtherItemsAndRefusesABadId) {
  seed_item(1, "plain");
  seed_item(2, R"({"login":"a","password_enc_b64":""})", std::nullopt, "credential");
  EXPECT_EQ(get_card(state_, test_id(1)).value(), std::nullopt);
  EXPECT_EQ(get_card(state_, test_id(2)).value(), std::nullopt);
  EXPECT_EQ(get_card(state_, test_id(3)).value(), std::nullopt);
  EXPECT_TRUE(get_card(state_, "nope").error().message.starts_with("invalid uuid: "));
  EXPECT_TRUE(reveal_card_number(state_, test_id(1)).error().message.starts_with("parse: "));
  EXPECT_EQ(reveal_card_number(state_, test_id(3)).error().message, "card not found");
}

TEST_F(CardCommands, AnotherUsersCardCannotBeRevealed) {
  auto id = save_card(state_, sink_, card_args()).value();
  os::sim::set_current_user("intruder");
  EXPECT_EQ(reveal_card_number(state_, id).error().message,
            "DPAPI decrypt: CryptUnprotectData failed: Key not valid for use in specified state. (0x8009000B)");
}

TEST_F(CardCommands, SaveCredentialUsesPreviewsTrimsThePasswordAndLabelsBySourceApp) {
  seed_item(1, "<b>anna@example.com</b>", std::nullopt, "html");
  test::exec(store(), "UPDATE clipboard_items SET text_preview = 'anna@example.com' WHERE id = '" + test_id(1) + "'");
  seed_item(2, "  <p>hunter2</p>  ");
  test::exec(store(), "UPDATE clipboard_items SET text_preview = NULL WHERE id = '" + test_id(2) + "'");
  set_source_app(2, "browser.exe");
  auto id = save_credential(state_, sink_, {test_id(1), test_id(2), std::nullopt});
  ASSERT_TRUE(id) << id.error().message;
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(to_json(get_credential(state_, *id).value().value()),
            R"({"id":")" + *id + R"(","login":"anna@example.com","label":"browser.exe"})");
  EXPECT_EQ(reveal_credential_password(state_, *id).value(), "hunter2");
  EXPECT_EQ(test::query_text(store(), "SELECT text_preview FROM clipboard_items"), "browser.exe · anna@example.com");
}

TEST_F(CardCommands, SaveCredentialFailsBeforeChangingAnything) {
  seed_item(1, "anna");
  EXPECT_TRUE(save_credential(state_, sink_, {"bad", test_id(1), std::nullopt}).error().message.starts_with(
      "invalid login uuid: "));
  EXPECT_EQ(save_credential(state_, sink_, {test_id(1), test_id(9), std::nullopt}).error().message,
            "password item " + test_id(9) + " not found");
  EXPECT_EQ(rows("deleted_at IS NULL"), 1);
  EXPECT_TRUE(sink_.events().empty());
}

TEST_F(CardCommands, OneItemCanBeLoginAndPasswordAndTheAccountHasNoLabelWithoutSourceApp) {
  seed_item(1, "same");
  auto id = save_credential(state_, sink_, {test_id(1), test_id(1), " "}).value();
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(get_credential(state_, id).value()->label, std::nullopt);
  EXPECT_EQ(reveal_credential_password(state_, id).value(), "same");
  EXPECT_EQ(get_credential(state_, test_id(1)).value(), std::nullopt);
  EXPECT_EQ(reveal_credential_password(state_, test_id(1)).error().message, "credential not found");
}

}  // namespace
}  // namespace quorbin::card
