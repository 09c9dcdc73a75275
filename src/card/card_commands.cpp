#include "card/card_commands.hpp"

#include <nlohmann/json.hpp>

#include "card/card_fields.hpp"
#include "card/json_fields.hpp"
#include "card/payloads.hpp"
#include "card/vault_item.hpp"
#include "store/items.hpp"
#include "util/json_writer.hpp"
#include "util/utf8.hpp"
#include "util/uuid.hpp"

namespace quorbin::card {
namespace {

constexpr std::string_view kCardNotFound = "card not found";

std::optional<std::string> trimmed_label(const std::optional<std::string>& label) {
  if (!label) return std::nullopt;
  std::string_view trimmed = utf8::trim(*label);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

// The first source item with a source application gives it; unusable ids are passed over.
std::optional<std::string> first_source_app(store::Store& store, std::span<const std::string> source_ids) {
  for (const std::string& source : source_ids) {
    auto id = util::parse_uuid(source);
    if (!id) continue;
    auto item = store::load_item(store, *id);
    if (item && *item && (*item)->source_app) return (*item)->source_app;
  }
  return std::nullopt;
}

Result<CardPayload> load_card_payload(AppState& state, std::string_view id) {
  auto item = load_vault_item(*state.store, id, kCardNotFound);
  if (!item) return std::unexpected(item.error());
  auto payload = parse_card_payload(item->data);
  if (!payload) return std::unexpected(payload.error().prefixed("parse"));
  return payload;
}

}  // namespace

Result<std::string> save_card(AppState& state, host::EventSink& app, const SaveCardArgs& args) {
  const std::string digits = ascii_digits(args.number);
  if (digits.size() < 13 || digits.size() > 19) return fail("card number length must be 13-19 digits");

  CardPayload payload;
  payload.last4 = digits.substr(digits.size() - 4);
  payload.brand = detect_card_brand(digits);
  auto number = protect_secret(digits);
  if (!number) return std::unexpected(number.error().prefixed("DPAPI encrypt number"));
  payload.number_enc_b64 = std::move(*number);
  if (std::string_view cvv = utf8::trim(args.cvv); !cvv.empty()) {
    auto protected_cvv = protect_secret(cvv);
    if (!protected_cvv) return std::unexpected(protected_cvv.error().prefixed("DPAPI encrypt cvv"));
    payload.cvv_enc_b64 = std::move(*protected_cvv);
  }
  payload.label = trimmed_label(args.label);
  payload.exp = std::string(utf8::trim(args.exp));
  payload.holder = std::string(utf8::trim(args.holder));

  NewVaultItem item{models::ContentType::Card, serialize_card_payload(payload),
                    card_preview(payload.label, payload.brand, payload.last4),
                    first_source_app(*state.store, args.source_ids), "card dedup hit (unexpected)"};
  return store_vault_item(*state.store, app, item, args.source_ids);
}

Result<std::optional<CardDetails>> get_card(AppState& state, std::string_view id) {
  auto uuid = util::parse_uuid(id);
  if (!uuid) return fail("invalid uuid: {}", uuid.error().message);
  auto item = store::load_item(*state.store, *uuid);
  if (!item) return std::unexpected(item.error());
  if (!*item || (*item)->content_type != models::ContentType::Card) return std::nullopt;
  auto payload = parse_card_payload((*item)->data);
  if (!payload) return std::unexpected(payload.error().prefixed("parse card"));
  return CardDetails{util::to_hyphenated(*uuid), payload->last4,        payload->exp,
                     payload->holder,           payload->label,        payload->brand,
                     payload->bank,             !payload->cvv_enc_b64.empty()};
}

Result<std::string> reveal_card_number(AppState& state, std::string_view id) {
  auto payload = load_card_payload(state, id);
  if (!payload) return std::unexpected(payload.error());
  return open_secret(payload->number_enc_b64);
}

Result<std::string> reveal_card_cvv(AppState& state, std::string_view id) {
  auto payload = load_card_payload(state, id);
  if (!payload) return std::unexpected(payload.error());
  return open_optional_secret(payload->cvv_enc_b64);
}

std::string to_json(const CardDetails& details) {
  nlohmann::ordered_json out;
  out["id"] = details.id;
  out["last4"] = details.last4;
  out["exp"] = details.exp;
  out["holder"] = details.holder;
  out["label"] = optional_text_json(details.label);
  out["brand"] = details.brand;
  out["bank"] = optional_text_json(details.bank);
  out["hasCvv"] = details.has_cvv;
  return json::write_compact(out);
}

}  // namespace quorbin::card
