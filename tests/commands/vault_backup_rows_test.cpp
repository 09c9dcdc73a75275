#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "commands/command_fixture.hpp"
#include "store/sqlite.hpp"

namespace quorbin::commands {
namespace {

constexpr std::string_view kNumber = "4111111111111111";

class VaultBackupRows : public testing::CommandFixture {
 protected:
  // The ids of the stored rows of one content type, oldest first.
  std::vector<std::string> ids_of(std::string_view content_type) {
    auto session = state_.store->lock();
    auto rows = session.db().prepare(
        fmt::format("SELECT id FROM clipboard_items WHERE content_type = '{}' ORDER BY created_at", content_type));
    EXPECT_TRUE(rows) << rows.error().message;
    std::vector<std::string> ids;
    while (rows->step().value_or(false)) ids.push_back(store::Row(*rows).text(0));
    return ids;
  }
  void forget_everything() {
    auto session = state_.store->lock();
    ASSERT_TRUE(session.db().prepare("DELETE FROM clipboard_items")->run());
  }
  std::string save_card(const std::string& source_id, const std::string& label_member) {
    auto answer = call("save_card", fmt::format(R"({{"sourceIds": ["{}"], "number": "4111 1111 1111 1111", "exp": "12/29",
                                                    "cvv": " 123 ", "holder": "Ada Lovelace"{}}})",
                                                source_id, label_member));
    EXPECT_TRUE(answer.ok && answer.value.is_string()) << answer.value.dump();
    return answer.value.is_string() ? answer.value.get<std::string>() : "";
  }
  std::string file(std::string_view name) const { return (sandbox_.root() / name).string(); }
  nlohmann::json read_json(std::string_view name) {
    std::ifstream in(file(name));
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  }
};

std::string upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

TEST_F(VaultBackupRows, ASavedCardIsShownWithoutItsSecretsAndRevealedOnRequest) {
  std::string source = add_item("plainText", "4111 1111 1111 1111", "2024-05-01T10:00:00+00:00");
  std::string id = save_card(source, R"(, "label": null)");
  EXPECT_EQ(events_named("clipboard-updated"), 1u);
  EXPECT_EQ(call("get_summary_by_id", fmt::format(R"({{"id": "{}"}})", source)).value, nullptr);

  EXPECT_EQ(call_text("get_card", fmt::format(R"({{"id": "{}"}})", upper(id))), fmt::format(R"({{"id":"{}","last4":"1111","exp":"12/29","holder":"Ada Lovelace",)"
                                           R"("label":null,"brand":"Visa","bank":null,"hasCvv":true}})",
                                           id));
  EXPECT_EQ(call("reveal_card_number", fmt::format(R"({{"id": "{}"}})", id)).value, kNumber);
  EXPECT_EQ(call("reveal_card_cvv", fmt::format(R"({{"id": "{}"}})", id)).value, "123");
  EXPECT_EQ(call("get_card", fmt::format(R"({{"id": "{}"}})", source)).value, nullptr);
}

TEST_F(VaultBackupRows, ALabelMayBeNullAbsentOrText) {
  for (auto [member, label] : {std::pair{std::string(R"(, "label": null)"), nlohmann::json()},
                               {"", nlohmann::json()},
                               {R"(, "label": "  Travel ")", nlohmann::json("Travel")}}) {
    std::string id = save_card("not-a-uuid", member);
    auto card = call("get_card", fmt::format(R"({{"id": "{}"}})", id));
    EXPECT_EQ(card.value["label"], label) << member;
  }
  auto refused = call("save_card", R"({"sourceIds": [], "number": "1", "exp": "", "cvv": "", "holder": "", "label": 7})");
  EXPECT_EQ(refused.value.get<std::string>().rfind("invalid args `label` for command `save_card`: invalid type: integer", 0),
            0u)
      << refused.value.dump();
}

TEST_F(VaultBackupRows, CardFieldsAreDetectedOnePerText) {
  auto answer = call("detect_card_fields", R"({"items": ["4111 1111 1111 1111", "12/29", "hello, world"]})");
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  ASSERT_EQ(answer.value.size(), 3u);
  EXPECT_EQ(answer.value[0], (nlohmann::json{{"field", "number"}, {"normalized", kNumber}, {"brand", "Visa"}}));
  EXPECT_EQ(answer.value[1]["field"], "expiration");
  EXPECT_EQ(answer.value[2], nullptr);
}

TEST_F(VaultBackupRows, AnAccountKeepsItsLoginVisibleAndItsPasswordRevealedOnRequest) {
  std::string login = add_item("email", "ada@example.com", "2024-05-01T10:00:00+00:00");
  std::string password = add_item("plainText", "correct horse", "2024-05-01T10:00:01+00:00");
  auto saved = call("save_credential", fmt::format(R"({{"loginId": "{}", "passwordId": "{}", "label": null}})", login,
                                                   password));
  ASSERT_TRUE(saved.ok && saved.value.is_string()) << saved.value.dump();
  std::string id = saved.value.get<std::string>();

  // Without a label of its own, an account is named after the application it was copied from.
  EXPECT_EQ(call_text("get_credential", fmt::format(R"({{"id": "{}"}})", id)),
            fmt::format(R"({{"id":"{}","login":"ada@example.com","label":"Editor"}})", id));
  EXPECT_EQ(call("reveal_credential_password", fmt::format(R"({{"id": "{}"}})", id)).value, "correct horse");
  EXPECT_EQ(call("get_credential", fmt::format(R"({{"id": "{}"}})", login)).value, nullptr);
  EXPECT_EQ(call("reveal_credential_password", fmt::format(R"({{"id": "{}"}})", login)).value,
            (nlohmann::json{{"message", "credential not found"}}));
}

TEST_F(VaultBackupRows, ABackupIsExportedPeekedAndImportedWithItsPassphrase) {
  add_item("plainText", "first note", "2024-05-01T10:00:00+00:00");
  std::string link = add_item("url", "https://example.com/a", "2024-05-01T10:00:01+00:00");
  save_card("not-a-uuid", "");
  const std::string everything = R"({"settings": true, "shortcuts": true, "history": true, "pinned": true,
                                     "trash": true, "accounts": true, "cards": true})";
  auto exported = call("export_backup", fmt::format(R"({{"scope": {}, "path": {}, "passphrase": "open sesame",
                                                       "frontendSettings": {{"theme": "dark"}}}})",
                                                    everything, nlohmann::json(file("all.json")).dump()));
  ASSERT_EQ(exported.value, nullptr) << exported.value.dump();

  EXPECT_EQ(call_text("peek_backup", nlohmann::json{{"path", file("all.json")}}.dump()), R"({"version":1,"hasEncryptedPayload":true,"hasSettings":true,"hasShortcuts":true,"itemCount":2})");

  auto wrong = call("import_backup", nlohmann::json{{"path", file("all.json")}, {"passphrase", "open sesame!"}}.dump());
  ASSERT_FALSE(wrong.ok);
  EXPECT_EQ(wrong.value["message"].get<std::string>().rfind("decrypt: ", 0), 0u) << wrong.value.dump();
  EXPECT_EQ(call("import_backup", nlohmann::json{{"path", file("all.json")}, {"passphrase", nullptr}}.dump()).value,
            (nlohmann::json{{"message", "passphrase required for this backup"}}));

  forget_everything();
  EXPECT_EQ(call_text("import_backup", nlohmann::json{{"path", file("all.json")}, {"passphrase", "open sesame"}}.dump()),
            R"({"settingsApplied":true,"shortcutsApplied":0,"itemsImported":2,"itemsSkipped":0,)"
                                   R"("accountsImported":0,"cardsImported":1,"frontendSettings":{"theme":"dark"}})");
  EXPECT_EQ(previews(), (std::vector<std::pair<std::string, std::string>>{{link, "https://example.com/a"}}));
  auto cards = ids_of("card");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(call("reveal_card_number", fmt::format(R"({{"id": "{}"}})", cards[0])).value, kNumber);
}

TEST_F(VaultBackupRows, AnExportWithoutTheVaultTakesANullPassphraseAndNullPageSettings) {
  const std::string settings_only = R"([true, false, false, false, false, false, false])";
  for (std::string passphrase : {R"("passphrase": null, )", ""}) {
    auto answer = call("export_backup", fmt::format(R"({{"scope": {}, "path": {}, {}"frontendSettings": null}})",
                                                    settings_only, nlohmann::json(file("s.json")).dump(), passphrase));
    ASSERT_EQ(answer.value, nullptr) << answer.value.dump();
    auto written = read_json("s.json");
    EXPECT_TRUE(written["frontendSettings"].is_null());
    EXPECT_TRUE(written["settings"].is_object());
    EXPECT_TRUE(written["encryptedPayload"].is_null());
  }
  auto vault = call("export_backup", fmt::format(R"({{"scope": {}, "path": "x", "frontendSettings": 1}})",
                                                 R"([false, false, false, false, false, true, false])"));
  EXPECT_EQ(vault.value, (nlohmann::json{{"message", "passphrase required for accounts/cards"}}));
}

TEST_F(VaultBackupRows, TheScopesReasonsNameTheMissingMemberAndTheExpectedLength) {
  struct Case {
    std::string scope;
    std::string reason;
  };
  for (const auto& c : {Case{R"({"settings": true, "shortcuts": true, "history": true, "pinned": true, "trash": true,
                                 "accounts": true})",
                             "missing field `cards`"},
                        Case{"[true, true]", "invalid length 2, expected struct BackupScope with 7 elements"}}) {
    auto answer = call("export_backup", fmt::format(R"({{"scope": {}, "path": "x", "frontendSettings": null}})", c.scope));
    EXPECT_EQ(answer.value, "invalid args `scope` for command `export_backup`: " + c.reason);
  }
}

}  // namespace
}  // namespace quorbin::commands
