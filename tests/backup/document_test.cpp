#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backup/document.hpp"

namespace quorbin::backup {
namespace {

TEST(BackupDocumentWriter, WritesThePrettyFormWithNullsAndSortedGenericKeys) {
  BackupDocument document;
  document.exported_at = "2024-05-01T10:00:00+00:00";
  document.scope.settings = true;
  document.settings = BackupSettings{30, 10, true, 0, 7};
  const nlohmann::json page = nlohmann::json::parse(R"({"z":1.5,"a":{"y":[],"b":{}}})");
  document.frontend_settings = &page;
  document.items = std::vector<BackupItemRow>{
      {"id-1", "plainText", {'h', 'i'}, std::nullopt, "x/\"y\"", "h", "t", true, 2, std::nullopt}};
  EXPECT_EQ(write_backup_document(document), R"({
  "version": 1,
  "exportedAt": "2024-05-01T10:00:00+00:00",
  "appVersion": "1.0.0",
  "scope": {
    "settings": true,
    "shortcuts": false,
    "history": false,
    "pinned": false,
    "trash": false,
    "accounts": false,
    "cards": false
  },
  "settings": {
    "historyRetentionDays": 30,
    "maxContentSizeMb": 10,
    "monitoringEnabled": true,
    "pasteMode": 0,
    "trashRetentionDays": 7
  },
  "shortcuts": null,
  "frontendSettings": {
    "a": {
      "b": {},
      "y": []
    },
    "z": 1.5
  },
  "items": [
    {
      "id": "id-1",
      "content_type": "plainText",
      "data": "aGk=",
      "text_preview": null,
      "source_app": "x/\"y\"",
      "content_hash": "h",
      "created_at": "t",
      "is_pinned": true,
      "byte_size": 2,
      "deleted_at": null
    }
  ],
  "encryptedPayload": null
})");
}

TEST(BackupDocumentWriter, WritesTheVaultPlaintextCompact) {
  EncryptedSensitive sensitive;
  sensitive.cards.push_back({"c", "4242", "4242", "", "", "A", std::nullopt, "Visa", std::nullopt, std::nullopt, "t",
                             false, std::nullopt});
  EXPECT_EQ(write_sensitive(sensitive),
            R"({"credentials":[],"cards":[{"id":"c","number":"4242","last4":"4242","exp":"","cvv":"","holder":"A",)"
            R"("label":null,"brand":"Visa","bank":null,"sourceApp":null,"createdAt":"t","isPinned":false,"deletedAt":null}]})");
  auto read = parse_sensitive(write_sensitive(sensitive));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cards.at(0).cvv, "");
}

std::string row(std::string_view members) {
  return fmt::format(R"({{"version":1,"items":[{{"id":"i","content_type":"plainText","content_hash":"h",)"
                     R"("created_at":"t","is_pinned":false{}}}]}})",
                     members);
}

TEST(BackupDocumentReader, AcceptsAndRefusesByTheReadingRules) {
  const std::string deep_ok = R"({"version":1,"frontendSettings":)" + std::string(126, '[') + std::string(126, ']') + "}";
  const std::string deep_bad = R"({"version":1,"frontendSettings":)" + std::string(127, '[') + std::string(127, ']') + "}";
  struct Case {
    std::string text;
    std::string error_start;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {R"({"version":1})", ""},
      {R"({"version":2,"scope":"anything","exportedAt":[1,{"x":null}],"settings":{}})", ""},
      {R"({"version":"1"})", "invalid type: string"},
      {R"({"version":-1})", "invalid value: integer `-1`"},
      {R"({"version":1,"items":null,"items":[]})", "duplicate field `items`"},
      {R"({"version":1,"shortcuts":{"a":"x","a":"y"}})", ""},
      {R"({"version":1,"settings":{"pasteMode":256}})", "invalid value: integer `256`"},
      {"\xEF\xBB\xBF{\"version\":1}", "expected value"},
      {R"({"version":1})" "\n x", "trailing characters"},
      {row(R"(,"data":"aGk=","byte_size":2)"), ""},
      {row(R"(,"data":"","byte_size":0)"), ""},
      {row(R"(,"data":"aGk","byte_size":2)"), "Invalid"},
      {row(R"(,"data":"aG\nk=","byte_size":2)"), "Invalid"},
      {row(R"(,"data":"aGk=")"), "missing field `byte_size`"},
      {row(R"(,"data":"aGk=","byte_size":2,"is_pinned":0)"), "duplicate field `is_pinned`"},
      {deep_ok, ""},
      {deep_bad, "recursion limit exceeded"},
  };
  for (const auto& c : cases) {
    auto read = parse_imported_backup(c.text);
    if (c.error_start.empty()) {
      EXPECT_TRUE(read) << c.text << ": " << read.error().message;
    } else {
      ASSERT_FALSE(read) << c.text;
      EXPECT_NE(read.error().message.find(c.error_start), std::string::npos) << read.error().message;
      EXPECT_NE(read.error().message.find(" at line "), std::string::npos) << read.error().message;
    }
  }
}

TEST(BackupDocumentReader, NullSectionsAreAbsentAndTheLaterShortcutWins) {
  auto read = parse_imported_backup(
      R"({"version":1,"settings":null,"frontendSettings":null,"items":null,"shortcuts":{"a":"x","a":"y"}})");
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->settings);
  EXPECT_FALSE(read->frontend_settings);
  EXPECT_FALSE(read->items);
  EXPECT_EQ(read->shortcuts->at("a"), "y");
  auto page = parse_imported_backup(R"({"version":1,"frontendSettings":{"b":1,"a":[true]}})");
  EXPECT_EQ(page->frontend_settings, R"({"a":[true],"b":1})");
}

}  // namespace
}  // namespace quorbin::backup
