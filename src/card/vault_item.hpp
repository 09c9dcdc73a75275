#pragma once
// The steps that every card and account command shares: finding the item an id names, opening a
// protected field, protecting a new one and storing a new vault item.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/events.hpp"
#include "models.hpp"
#include "store/store.hpp"
#include "util/error.hpp"

namespace quorbin::card {

// "invalid uuid: {}", the store's error, or `not_found` when no row has the id.
Result<models::ClipboardItem> load_vault_item(store::Store& store, std::string_view id, std::string_view not_found);

// A protected field in clear: "base64: {}" or "DPAPI decrypt: {}".
Result<std::string> open_secret(std::string_view enc_b64);
// The same, where the empty text stands for a card saved without a CVV.
Result<std::string> open_optional_secret(std::string_view enc_b64);

// The base64 of the field protected for the current user; the error is DPAPI's text.
Result<std::string> protect_secret(std::string_view secret);

struct NewVaultItem {
  models::ContentType content_type;
  std::string payload_json;
  std::string preview;
  std::optional<std::string> source_app;
  // The command's error when the store only refreshed an identical item.
  std::string_view dedup_error;
};

// Stores the item, then deletes the source items for good (rows and image files, in the history
// or the trash; ids that are not UUIDs are passed over, failures ignored), then tells every
// window. Answers the new id as hyphenated text.
Result<std::string> store_vault_item(store::Store& store, host::EventSink& app, const NewVaultItem& item,
                                     std::span<const std::string> source_ids);

}  // namespace quorbin::card
