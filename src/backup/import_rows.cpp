#include "backup/import_rows.hpp"

#include <system_error>

#include "backup/imported_row.hpp"
#include "card/payloads.hpp"
#include "card/vault_item.hpp"
#include "image/decode.hpp"
#include "store/image_paths.hpp"
#include "store/items.hpp"
#include "store/thumbnail.hpp"
#include "util/file_access.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"
#include "util/uuid.hpp"

namespace quorbin::backup {
namespace {

constexpr std::string_view kImportRowsTarget = "quorbin_lib::commands";

bool is_vault_type(std::string_view content_type) { return content_type == "card" || content_type == "credential"; }

std::string_view as_text(const models::Bytes& data) { return {reinterpret_cast<const char*>(data.data()), data.size()}; }

Result<void> regenerate_thumbnail(store::Store& store, const store::ImportedItem& item) {
  using Kind = store::ThumbnailError::Kind;
  auto thumbnail_fail = [](Kind kind, std::string detail) {
    return std::unexpected(Error{store::ThumbnailError{kind, std::move(detail)}.message()});
  };
  auto image = image::decode(as_text(item.data));
  if (!image) return thumbnail_fail(Kind::Decode, image.error().message);
  auto webp = store::make_thumbnail(*image);
  if (!webp) return thumbnail_fail(Kind::Encode, "");
  auto id = util::parse_uuid(item.id);
  if (!id) return thumbnail_fail(Kind::InvalidUuid, id.error().message);
  const std::string rel = store::thumbnail_rel_path(*id);
  auto full = store::stored_image_path(store.thumbnails_dir(), rel);
  if (!full) return thumbnail_fail(Kind::Write, rel);
  std::error_code ignored;
  std::filesystem::create_directories(full->parent_path(), ignored);
  if (auto written = util::write_file(*full, *webp); !written) return thumbnail_fail(Kind::Write, written.error().message);
  auto session = store.lock();
  auto update = session.db().prepare("UPDATE clipboard_items SET thumbnail_path = ?1 WHERE id = ?2");
  if (!update) return thumbnail_fail(Kind::Sql, update.error().message);
  update->bind_text(1, rel);
  update->bind_text(2, item.id);
  if (auto ok = update->run(); !ok) return thumbnail_fail(Kind::Sql, ok.error().message);
  return {};
}

void after_insert(store::Store& store, const store::ImportedItem& item,
                  const clipboard::StartLinkPreview& start_link_preview) {
  if (item.content_type == "url") {
    const std::string text = utf8::decode_lossy(as_text(item.data));
    const std::string_view url = utf8::trim(text);
    auto id = util::parse_uuid(item.id);
    if (!url.empty() && id) start_link_preview(*id, std::string(url));
  } else if (item.content_type == "image") {
    if (auto ok = regenerate_thumbnail(store, item); !ok)
      log::warn(kImportRowsTarget, "import_backup: thumbnail regen for {} failed: {}", item.id, ok.error().message);
  }
}

store::ImportedItem history_item(const BackupItemRow& row) {
  return store::ImportedItem{row.id,         row.content_type, row.data,         row.text_preview, row.source_app,
                             row.created_at, row.is_pinned,    row.deleted_at};
}

// The record as a store item whose data is `payload`; None (logged) when its id or times are bad.
template <class Record>
std::optional<store::ImportedItem> vault_item(std::string_view kind, const Record& record, std::string_view type,
                                              std::string payload, std::string preview) {
  store::ImportedItem item{record.id, std::string(type), models::Bytes(payload.begin(), payload.end()),
                           std::move(preview), record.source_app, record.created_at, record.is_pinned,
                           record.deleted_at};
  auto checked = checked_item({record.id, record.created_at, record.deleted_at}, std::move(item));
  if (!checked) {
    log::warn(kImportRowsTarget, "import: {} insert failed: {}", kind, checked.error().message);
    return std::nullopt;
  }
  return std::move(*checked);
}

// True when a row was inserted; a failure is logged under `kind`.
bool insert_vault_item(store::Store& store, std::string_view kind, const std::optional<store::ImportedItem>& item) {
  if (!item) return false;
  auto inserted = store::insert_imported_item(store, *item);
  if (!inserted) {
    log::warn(kImportRowsTarget, "import: {} insert failed: {}", kind, inserted.error().message);
    return false;
  }
  return *inserted;
}

bool import_credential(store::Store& store, const ExportedCredential& record) {
  auto password = card::protect_secret(utf8::trim(record.password));
  if (!password) {
    log::warn(kImportRowsTarget, "import: skip credential {} (DPAPI: {})", record.id, password.error().message);
    return false;
  }
  card::CredentialPayload payload{record.login, record.label, std::move(*password)};
  return insert_vault_item(store, "credential",
                           vault_item("credential", record, "credential", card::serialize_credential_payload(payload),
                                      card::credential_preview(record.label, record.login)));
}

bool import_card(store::Store& store, const ExportedCard& record) {
  auto number = card::protect_secret(utf8::trim(record.number));
  if (!number) {
    log::warn(kImportRowsTarget, "import: skip card {} (PAN DPAPI: {})", record.id, number.error().message);
    return false;
  }
  std::string cvv_b64;
  if (std::string_view cvv = utf8::trim(record.cvv); !cvv.empty()) {
    auto protected_cvv = card::protect_secret(cvv);
    if (!protected_cvv) {
      log::warn(kImportRowsTarget, "import: skip card {} (CVV DPAPI: {})", record.id, protected_cvv.error().message);
      return false;
    }
    cvv_b64 = std::move(*protected_cvv);
  }
  card::CardPayload payload{std::move(*number), record.last4, record.exp,   std::move(cvv_b64),
                            record.holder,      record.label, record.brand, record.bank};
  return insert_vault_item(store, "card",
                           vault_item("card", record, "card", card::serialize_card_payload(payload),
                                      card::card_preview(record.label, record.brand, record.last4)));
}

}  // namespace

RowCounts import_history_rows(store::Store& store, std::span<const BackupItemRow> rows,
                              const clipboard::StartLinkPreview& start_link_preview) {
  RowCounts counts;
  std::vector<store::ImportedItem> inserted;
  for (const BackupItemRow& row : rows) {
    if (is_vault_type(row.content_type)) {
      ++counts.skipped;
      continue;
    }
    auto item = checked_item({row.id, row.created_at, row.deleted_at}, history_item(row));
    auto stored = item ? store::insert_imported_item(store, *item) : Result<bool>(std::unexpected(item.error()));
    if (!stored) {
      log::warn(kImportRowsTarget, "import_backup: row {} failed: {}", row.id, stored.error().message);
      ++counts.skipped;
    } else if (!*stored) {
      ++counts.skipped;
    } else {
      ++counts.imported;
      inserted.push_back(std::move(*item));
    }
  }
  for (const store::ImportedItem& item : inserted) after_insert(store, item, start_link_preview);
  return counts;
}

VaultCounts import_vault_records(store::Store& store, const EncryptedSensitive& sensitive) {
  VaultCounts counts;
  for (const ExportedCredential& record : sensitive.credentials) {
    if (import_credential(store, record)) ++counts.accounts;
  }
  for (const ExportedCard& record : sensitive.cards) {
    if (import_card(store, record)) ++counts.cards;
  }
  return counts;
}

}  // namespace quorbin::backup
