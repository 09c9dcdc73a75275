#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backup/backup_fixture.hpp"
#include "backup/export.hpp"
#include "backup/import.hpp"
#include "backup/peek.hpp"
#include "backup/read_file.hpp"
#include "card/card_commands.hpp"
#include "card/credential_commands.hpp"
#include "image/png.hpp"
#include "os/sim/security_control.hpp"
#include "store/image_paths.hpp"
#include "util/base64.hpp"
#include "util/file_step_recorder.hpp"
#include "util/uuid.hpp"
#include "util/log.hpp"

namespace quorbin::backup {
namespace {

using namespace std::chrono_literals;
using test::SeedRow;
using test::test_id;

constexpr std::string_view kSecret = "SECRET-4242-PASS";
const BackupScope kEverything{true, true, true, true, true, true, true};

using backup_testing::BackupFlow;

TEST_F(BackupFlow, ExportSelectsRowsByScopeOldestFirstAndNeverVaultRows) {
  seed_row(3, "unpinned");
  seed_row(2, "pinned", "plainText", true);
  seed_row(1, "trashed pinned", "plainText", true, "2024-02-01T00:00:00+00:00");
  seed_row(4, "{}", "card");
  ASSERT_TRUE(export_backup(state_, {false, false, true, false, false, false, false}, file("a.json"), std::nullopt,
                            page_settings_));
  auto history = read_json(file("a.json"));
  ASSERT_EQ(history["items"].size(), 1u);
  EXPECT_EQ(history["items"][0]["id"], test_id(3));
  EXPECT_TRUE(history["settings"].is_null());
  EXPECT_TRUE(history["frontendSettings"].is_null());
  EXPECT_TRUE(history["encryptedPayload"].is_null());

  ASSERT_TRUE(export_backup(state_, {false, false, false, true, true, false, false}, file("b"), "ignored",
                            page_settings_));
  auto pinned_trash = read_json(file("b"));
  ASSERT_EQ(pinned_trash["items"].size(), 2u);
  EXPECT_EQ(pinned_trash["items"][0]["id"], test_id(1));
  EXPECT_EQ(pinned_trash["items"][1]["id"], test_id(2));
  EXPECT_TRUE(pinned_trash["encryptedPayload"].is_null());
}

TEST_F(BackupFlow, TheTemporaryFileIsNamedLikeTheTargetAndRemovedOnFailure) {
  EXPECT_EQ(temporary_backup_path("/d/x.json"), "/d/x.json.tmp");
  EXPECT_EQ(temporary_backup_path("/d/x.bak"), "/d/x.json.tmp");
  EXPECT_EQ(temporary_backup_path("/d/x"), "/d/x.json.tmp");
  EXPECT_EQ(temporary_backup_path("/d/.x"), "/d/.x.json.tmp");
  // A folder where the target should be makes the rename fail.
  std::filesystem::create_directories(file("target.json") / "inside");
  auto failed = export_backup(state_, kEverything, file("target.json"), "pw", page_settings_);
  ASSERT_FALSE(failed);
  EXPECT_TRUE(failed.error().message.starts_with("finalize backup: ")) << failed.error().message;
  EXPECT_FALSE(std::filesystem::exists(file("target.json.tmp")));
  auto unwritable = export_backup(state_, kEverything, file("missing/x.json"), "pw", page_settings_);
  EXPECT_TRUE(unwritable.error().message.starts_with("write backup: ")) << unwritable.error().message;
}

// An export over an older backup replaces it only once the new one is on the disk, so that a power
// cut cannot leave the older one's name with nothing behind it.
TEST_F(BackupFlow, AnExportIsSyncedBeforeItTakesTheOlderBackupsName) {
  test::write_file(file("backup.json"), "the older backup");
  test::FileStepRecorder recorder;
  ASSERT_TRUE(export_backup(state_, {true, false, false, false, false, false, false}, file("backup.json"), std::nullopt,
                            page_settings_));
  EXPECT_EQ(recorder.steps(), test::replaced_through(temporary_backup_path(file("backup.json")), file("backup.json")));
}

TEST_F(BackupFlow, TheVaultNeedsAPassphraseAndNothingIsWrittenWithoutOne) {
  for (std::optional<std::string> passphrase : {std::optional<std::string>(), std::optional<std::string>("")}) {
    auto failed = export_backup(state_, {false, false, false, false, false, true, false}, file("v.json"), passphrase,
                                page_settings_);
    EXPECT_EQ(failed.error().message, "passphrase required for accounts/cards");
  }
  EXPECT_FALSE(std::filesystem::exists(file("v.json")));
}

TEST_F(BackupFlow, ExportAndImportCarryEverythingAndSecretsNeverReachTheLog) {
  log::Capture capture;
  seed_row(1, std::string(kSecret) + " login");
  seed_row(2, std::string(kSecret));
  seed_row(3, "https://example.com/ ", "url");
  seed_row(4, "not an image", "image");
  auto card_id = card::save_card(state_, sink_, {{}, "4242424242424242", "12/29", std::string(kSecret.substr(0, 4)),
                                                  "ANNA", std::nullopt}).value();
  auto account_id = card::save_credential(state_, sink_, {test_id(1), test_id(2), "Mail"}).value();
  {
    std::lock_guard lock(state_.shortcuts->mutex);
    state_.shortcuts->value = {{"dock.toggle", "Ctrl+Shift+F13"}, {"quickpaste.toggle", "Alt+Q"}, {"page.x", "Y"}};
  }
  state_.trash_retention_days->store(3);
  ASSERT_TRUE(export_backup(state_, kEverything, file("all.json"), std::string(kSecret), page_settings_));
  const std::string text = test::read_file(file("all.json"));
  EXPECT_EQ(text.find(kSecret), std::string::npos);
  EXPECT_EQ(text.find("4242424242424242"), std::string::npos);

  auto peek = peek_backup(file("all.json")).value();
  EXPECT_EQ(to_json(peek), R"({"version":1,"hasEncryptedPayload":true,"hasSettings":true,"hasShortcuts":true,"itemCount":2})");

  // Into an empty program of another user: rows, vault, settings and the page's own shortcut come
  // back; the global ones are taken all together or not at all, and F13 does not parse.
  test::exec(store(), "DELETE FROM clipboard_items");
  os::sim::set_current_user("restored");
  state_.trash_retention_days->store(7);
  const HotKey old_dock = state_.hotkey_dock_toggle->value;
  const HotKey old_quickpaste = state_.hotkey_quickpaste->value;
  auto summary = import(file("all.json"), std::string(kSecret));
  ASSERT_TRUE(summary) << summary.error().message;
  EXPECT_EQ(to_json(*summary), R"({"settingsApplied":true,"shortcutsApplied":1,"itemsImported":2,"itemsSkipped":0,)"
                               R"("accountsImported":1,"cardsImported":1,"frontendSettings":{"theme":"dark"}})");
  EXPECT_EQ(card::reveal_card_number(state_, card_id).value(), "4242424242424242");
  EXPECT_EQ(card::reveal_credential_password(state_, account_id).value(), kSecret);
  EXPECT_EQ(state_.trash_retention_days->load(), 3u);
  EXPECT_EQ(state_.hotkey_dock_toggle->value, old_dock);
  EXPECT_EQ(state_.hotkey_quickpaste->value, old_quickpaste);
  EXPECT_FALSE(app_->plugin<host::GlobalShortcut>()->is_registered(make_hotkey(parse_accelerator("Alt+Q"))));
  EXPECT_EQ(previews_, (std::vector<std::pair<std::string, std::string>>{{test_id(3), "https://example.com/"}}));
  EXPECT_TRUE(std::ranges::any_of(capture.records(), [](const log::Record& r) {
    return r.level == log::Level::Warn &&
           r.message.starts_with("import_backup: thumbnail regen for " + test_id(4) + " failed: decode image: ");
  }));
  EXPECT_EQ(event_names(), (std::vector<std::string>{"quorbin-shortcuts-changed", "clipboard-updated", "clipboard-updated"}));

  // The same file again: every row is there, every vault record's id is taken.
  auto again = import(file("all.json"), std::string(kSecret)).value();
  EXPECT_EQ(again.items_imported, 0u);
  EXPECT_EQ(again.items_skipped, 2u);
  EXPECT_EQ(again.accounts_imported + again.cards_imported, 0u);

  for (const auto& record : capture.records()) {
    EXPECT_EQ(record.message.find(kSecret), std::string::npos) << record.message;
    EXPECT_EQ(record.message.find("4242424242424242"), std::string::npos) << record.message;
  }
  os::sim::set_current_user(os::sim::kDefaultUser);
}

void write_backup(const std::filesystem::path& path, std::string_view text) { test::write_file(path, text); }

std::string one_row(std::string id, std::string created_at, std::string data_b64, std::string type = "plainText") {
  return fmt::format(R"({{"id":"{}","content_type":"{}","data":"{}","content_hash":"0000","created_at":"{}",)"
                     R"("is_pinned":false,"byte_size":999}})",
                     id, type, data_b64, created_at);
}

TEST_F(BackupFlow, ImportChecksRowsAndComputesHashAndSizeFromTheData) {
  log::Capture capture;
  const std::string items = fmt::format(
      R"({{"version":1,"items":[{},{},{},{},{}]}})", one_row(test_id(1), "2024-01-01T00:00:00Z", "aGk="),
      one_row("not-a-uuid", "2024-01-01T00:00:00Z", "eA=="), one_row(test_id(3), "yesterday", "eQ=="),
      one_row(test_id(4), "2024-01-01T00:00:00Z", "aGk="), one_row(test_id(5), "2024-01-01T00:00:00Z", "eg==", "card"));
  write_backup(file("rows.json"), items);
  auto summary = import(file("rows.json"), "unused").value();
  EXPECT_EQ(summary.items_imported, 1u);
  EXPECT_EQ(summary.items_skipped, 4u);
  EXPECT_EQ(test::query_text(store(), "SELECT content_hash FROM clipboard_items"), util::sha256_hex(test::bytes("hi")));
  EXPECT_EQ(test::query_int(store(), "SELECT byte_size FROM clipboard_items"), 2);
  EXPECT_EQ(test::query_text(store(), "SELECT created_at FROM clipboard_items"), "2024-01-01T00:00:00+00:00");
  EXPECT_TRUE(capture.has(log::Level::Warn, "import_backup: row " + test_id(3) + " failed: invalid created_at: yesterday"));
  EXPECT_TRUE(std::ranges::any_of(capture.records(), [](const log::Record& r) {
    return r.message.starts_with("import_backup: row not-a-uuid failed: invalid uuid: ");
  }));
  EXPECT_EQ(event_names(), (std::vector<std::string>{"clipboard-updated"}));
}

TEST_F(BackupFlow, AThumbnailThatFailsOnlyWhenItsFileIsClosedIsReported) {
  log::Capture capture;
  const std::string id = test_id(6);
  // Writes into /dev/full are taken into the stream's buffer and fail with ENOSPC at the flush.
  const auto thumbnail = *store::stored_image_path(store().thumbnails_dir(), store::thumbnail_rel_path(*util::parse_uuid(id)));
  std::filesystem::create_directories(thumbnail.parent_path());
  std::filesystem::create_symlink("/dev/full", thumbnail);
  const std::string png = *image::encode_png(image::Image(8, 8, image::PixelFormat::Rgb8));
  write_backup(file("image.json"), fmt::format(R"({{"version":1,"items":[{}]}})",
                                               one_row(id, "2024-01-01T00:00:00Z", base64::encode(png), "image")));
  auto summary = import(file("image.json"), std::nullopt).value();
  EXPECT_EQ(summary.items_imported, 1u);
  EXPECT_TRUE(capture.has(log::Level::Warn, "import_backup: thumbnail regen for " + id +
                                                " failed: write thumbnail file: No space left on device"));
  // The row is not pointed at a file that holds nothing.
  EXPECT_EQ(test::query_text(store(), "SELECT thumbnail_path FROM clipboard_items"), std::nullopt);
}

TEST_F(BackupFlow, ImportClampsSettingsAndRefusesBeforeApplyingAnything) {
  write_backup(file("v2.json"), R"({"version":2,"settings":{"trashRetentionDays":1}})");
  EXPECT_EQ(import(file("v2.json"), std::nullopt).error().message, "unsupported backup version 2 (expected 1)");
  write_backup(file("s.json"), R"({"version":1,"settings":{"trashRetentionDays":400,"maxContentSizeMb":500,)"
                               R"("pasteMode":7,"historyRetentionDays":0,"monitoringEnabled":false},)"
                               R"("encryptedPayload":{"algorithm":"AES-256-GCM/PBKDF2-SHA256","iterations":4000000000,)"
                               R"("salt":"AAECAwQFBgcICQoLDA0ODw==","nonce":"EBESExQVFhcYGRob","ciphertext":"AAAA"}})");
  EXPECT_EQ(import(file("s.json"), "").error().message, "passphrase required for this backup");
  EXPECT_EQ(import(file("s.json"), "pw").error().message, "decrypt: format: iterations");
  EXPECT_EQ(state_.trash_retention_days->load(), DEFAULT_TRASH_RETENTION_DAYS);

  write_backup(file("t.json"), R"({"version":1,"settings":{"trashRetentionDays":400,"maxContentSizeMb":500,)"
                               R"("pasteMode":7,"historyRetentionDays":0,"monitoringEnabled":false},"shortcuts":{}})");
  auto summary = import(file("t.json"), "ignored").value();
  EXPECT_TRUE(summary.settings_applied);
  EXPECT_EQ(state_.trash_retention_days->load(), 365u);
  EXPECT_EQ(state_.max_content_size_mb->load(), 100u);
  EXPECT_EQ(state_.paste_mode->load(), 0u);
  EXPECT_EQ(state_.history_retention_days->load(), 0u);
  EXPECT_TRUE(state_.monitor->paused->load());
  EXPECT_EQ(test::read_file(app_->data_folder().value() / "monitoring_enabled.txt"), "0");
  EXPECT_EQ(page_->events(), (std::vector<std::pair<std::string, std::string>>{{"quorbin-shortcuts-changed", "{}"}}));
}

TEST_F(BackupFlow, AFileOverTheLimitIsRefusedAtOnceAndAMissingOneAfterThreeTries) {
  test::write_file(file("big.json"), "");
  std::filesystem::resize_file(file("big.json"), BACKUP_MAX_BYTES + 1);
  const auto start = clock_.now_steady();
  EXPECT_EQ(peek_backup(file("big.json")).error().message,
            "read backup: backup file too large: 268435457 bytes (max 268435456)");
  EXPECT_EQ(clock_.now_steady(), start);
  EXPECT_EQ(import(file("missing.json"), std::nullopt).error().message,
            "read backup: No such file or directory");
  EXPECT_EQ(clock_.now_steady() - start, 900ms);
}

}  // namespace
}  // namespace quorbin::backup
