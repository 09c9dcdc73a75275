#include "card/vault_copy.hpp"

#include "card/card_commands.hpp"
#include "card/credential_commands.hpp"
#include "card/payloads.hpp"
#include "card/vault_item.hpp"
#include "commands/autoclear.hpp"
#include "commands/copy_text.hpp"

namespace quorbin::card {
namespace {

Result<void> with_write_prefix(Result<void> copied) {
  if (!copied) return std::unexpected(copied.error().prefixed("clipboard write"));
  return {};
}

Result<void> copy_secret(AppState& state, const host::App& app, host::runtime::Runtime& runtime,
                         const Result<std::string>& secret, commands::SecretField field) {
  if (!secret) return std::unexpected(secret.error());
  return with_write_prefix(commands::copy_secret_to_clipboard(state, app, runtime, *secret, field));
}

Result<void> copy_card_field(AppState& state, std::string_view id, std::string CardPayload::*field) {
  auto item = load_vault_item(*state.store, id, "card not found");
  if (!item) return std::unexpected(item.error());
  auto payload = parse_card_payload(item->data);
  if (!payload) return std::unexpected(payload.error().prefixed("parse"));
  return with_write_prefix(commands::copy_text_to_clipboard(state, (*payload).*field));
}

}  // namespace

Result<void> copy_card_number(AppState& state, const host::App& app, host::runtime::Runtime& runtime, std::string_view id) {
  return copy_secret(state, app, runtime, reveal_card_number(state, id), commands::SecretField::CardNumber);
}

Result<void> copy_card_cvv(AppState& state, const host::App& app, host::runtime::Runtime& runtime, std::string_view id) {
  return copy_secret(state, app, runtime, reveal_card_cvv(state, id), commands::SecretField::CardCvv);
}

Result<void> copy_card_exp(AppState& state, std::string_view id) { return copy_card_field(state, id, &CardPayload::exp); }

Result<void> copy_card_holder(AppState& state, std::string_view id) {
  return copy_card_field(state, id, &CardPayload::holder);
}

Result<void> copy_credential_password(AppState& state, const host::App& app, host::runtime::Runtime& runtime,
                                      std::string_view id) {
  return copy_secret(state, app, runtime, reveal_credential_password(state, id),
                     commands::SecretField::CredentialPassword);
}

}  // namespace quorbin::card
