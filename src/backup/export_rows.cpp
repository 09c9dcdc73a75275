#include "backup/export_rows.hpp"

#include <fmt/format.h>

#include "card/dpapi.hpp"
#include "card/payloads.hpp"
#include "store/sqlite.hpp"
#include "util/base64.hpp"
#include "util/log.hpp"

namespace quorbin::backup {
namespace {

constexpr std::string_view kExportRowsTarget = "quorbin_lib::commands";

struct VaultRow {
  std::string id;
  std::string content_type;
  models::Bytes data;
  std::optional<std::string> source_app;
  std::string created_at;
  bool is_pinned = false;
  std::optional<std::string> deleted_at;
};

std::string history_condition(const BackupScope& scope) {
  std::vector<std::string_view> parts;
  if (scope.history) parts.push_back("(deleted_at IS NULL AND is_pinned = 0)");
  if (scope.pinned) parts.push_back("(deleted_at IS NULL AND is_pinned = 1)");
  if (scope.trash) parts.push_back("(deleted_at IS NOT NULL)");
  return fmt::format("{}", fmt::join(parts, " OR "));
}

// Runs `sql` under the store's lock and maps every row with `map`.
template <class T, class Map>
Result<std::vector<T>> query_rows(store::Store& store, const std::string& sql, Map map) {
  auto session = store.lock();
  auto statement = session.db().prepare(sql);
  if (!statement) return std::unexpected(statement.error());
  std::vector<T> rows;
  for (;;) {
    auto has_row = statement->step();
    if (!has_row) return std::unexpected(has_row.error());
    if (!*has_row) return rows;
    store::Row row(*statement);
    T value = map(row);
    if (auto ok = row.status(); !ok) return std::unexpected(ok.error());
    rows.push_back(std::move(value));
  }
}

// A protected field in clear; `b64_step` and `dpapi_step` name the step in the warning.
std::optional<std::string> open_field(std::string_view kind, const std::string& id, std::string_view enc_b64,
                                      std::string_view b64_step, std::string_view dpapi_step) {
  auto blob = base64::decode(enc_b64);
  if (!blob) {
    log::warn(kExportRowsTarget, "backup: skip {} {} ({}: {})", kind, id, b64_step, blob.error().message);
    return std::nullopt;
  }
  auto secret = card::dpapi_decrypt(*blob);
  if (!secret) {
    log::warn(kExportRowsTarget, "backup: skip {} {} ({}: {})", kind, id, dpapi_step, secret.error().message);
    return std::nullopt;
  }
  return std::move(*secret);
}

std::optional<ExportedCredential> exported_credential(const VaultRow& row) {
  auto payload = card::parse_credential_payload(row.data);
  if (!payload) {
    log::warn(kExportRowsTarget, "backup: skip credential {} (parse: {})", row.id, payload.error().message);
    return std::nullopt;
  }
  auto password = open_field("credential", row.id, payload->password_enc_b64, "b64", "DPAPI");
  if (!password) return std::nullopt;
  return ExportedCredential{row.id,           payload->login, payload->label, std::move(*password),
                            row.source_app,   row.created_at, row.is_pinned,  row.deleted_at};
}

std::optional<ExportedCard> exported_card(const VaultRow& row) {
  auto payload = card::parse_card_payload(row.data);
  if (!payload) {
    log::warn(kExportRowsTarget, "backup: skip card {} (parse: {})", row.id, payload.error().message);
    return std::nullopt;
  }
  auto number = open_field("card", row.id, payload->number_enc_b64, "PAN b64", "PAN DPAPI");
  if (!number) return std::nullopt;
  std::optional<std::string> cvv = std::string();
  if (!payload->cvv_enc_b64.empty()) cvv = open_field("card", row.id, payload->cvv_enc_b64, "CVV b64", "CVV DPAPI");
  if (!cvv) return std::nullopt;
  return ExportedCard{row.id,         std::move(*number), payload->last4, payload->exp,   std::move(*cvv),
                      payload->holder, payload->label,     payload->brand, payload->bank, row.source_app,
                      row.created_at, row.is_pinned,      row.deleted_at};
}

}  // namespace

Result<std::vector<BackupItemRow>> query_history_rows(store::Store& store, const BackupScope& scope) {
  const std::string sql = fmt::format(
      "SELECT id, content_type, data, text_preview, source_app, content_hash, created_at, is_pinned, byte_size, "
      "deleted_at FROM clipboard_items WHERE ({}) AND content_type NOT IN ('credential','card') "
      "ORDER BY created_at ASC",
      history_condition(scope));
  auto rows = query_rows<BackupItemRow>(store, sql, [](store::Row& row) {
    return BackupItemRow{row.text(0),    row.text(1),          row.blob(2),    row.optional_text(3),
                         row.optional_text(4), row.text(5),    row.text(6),    row.flag(7),
                         row.integer(8), row.optional_text(9)};
  });
  if (!rows) return std::unexpected(rows.error().prefixed("query items"));
  return rows;
}

Result<EncryptedSensitive> query_vault_records(store::Store& store, const BackupScope& scope) {
  auto rows = query_rows<VaultRow>(
      store,
      "SELECT id, content_type, data, source_app, created_at, is_pinned, deleted_at FROM clipboard_items "
      "WHERE content_type IN ('credential','card') ORDER BY created_at ASC",
      [](store::Row& row) {
        return VaultRow{row.text(0), row.text(1), row.blob(2), row.optional_text(3),
                        row.text(4), row.flag(5), row.optional_text(6)};
      });
  if (!rows) return std::unexpected(rows.error().prefixed("query secrets"));
  EncryptedSensitive sensitive;
  for (const VaultRow& row : *rows) {
    if (row.content_type == "credential" && scope.accounts) {
      if (auto record = exported_credential(row)) sensitive.credentials.push_back(std::move(*record));
    } else if (row.content_type == "card" && scope.cards) {
      if (auto record = exported_card(row)) sensitive.cards.push_back(std::move(*record));
    }
  }
  return sensitive;
}

}  // namespace quorbin::backup
