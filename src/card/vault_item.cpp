#include "card/vault_item.hpp"

#include "card/dpapi.hpp"
#include "events.hpp"
#include "store/insert.hpp"
#include "store/items.hpp"
#include "util/base64.hpp"
#include "util/uuid.hpp"

namespace quorbin::card {

Result<models::ClipboardItem> load_vault_item(store::Store& store, std::string_view id, std::string_view not_found) {
  auto uuid = util::parse_uuid(id);
  if (!uuid) return fail("invalid uuid: {}", uuid.error().message);
  auto item = store::load_item(store, *uuid);
  if (!item) return std::unexpected(item.error());
  if (!*item) return fail(std::string(not_found));
  return std::move(**item);
}

Result<std::string> open_secret(std::string_view enc_b64) {
  auto blob = base64::decode(enc_b64);
  if (!blob) return std::unexpected(blob.error().prefixed("base64"));
  auto secret = dpapi_decrypt(*blob);
  if (!secret) return std::unexpected(secret.error().prefixed("DPAPI decrypt"));
  return secret;
}

Result<std::string> open_optional_secret(std::string_view enc_b64) {
  if (enc_b64.empty()) return std::string();
  return open_secret(enc_b64);
}

Result<std::string> protect_secret(std::string_view secret) {
  auto blob = dpapi_encrypt({reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size()});
  if (!blob) return std::unexpected(blob.error());
  return base64::encode(*blob);
}

Result<std::string> store_vault_item(store::Store& store, host::EventSink& app, const NewVaultItem& item,
                                     std::span<const std::string> source_ids) {
  clipboard::ClassifiedEntry entry;
  entry.content_type = item.content_type;
  entry.data.assign(item.payload_json.begin(), item.payload_json.end());
  entry.text_preview = item.preview;
  auto outcome = store::insert_classified(store, entry, item.source_app);
  if (!outcome) return std::unexpected(outcome.error());
  const auto* inserted = std::get_if<store::Inserted>(&*outcome);
  if (inserted == nullptr) return fail(std::string(item.dedup_error));

  {
    store::PurgeBatch sources(store);
    for (const std::string& source : source_ids) {
      if (auto id = util::parse_uuid(source)) (void)sources.any_item(*id);
    }
  }  // the sources' one checkpoint, before the pages hear of the new item
  (void)emit_clipboard_updated(app, models::ClipboardUpdatedPayload{});
  return util::to_hyphenated(inserted->id);
}

}  // namespace quorbin::card
