#include "card/credential_commands.hpp"

#include <fmt/format.h>

#include <array>

#include <nlohmann/json.hpp>

#include "card/html_text.hpp"
#include "card/json_fields.hpp"
#include "card/payloads.hpp"
#include "card/utf8_check.hpp"
#include "card/vault_item.hpp"
#include "store/items.hpp"
#include "util/json_writer.hpp"
#include "util/utf8.hpp"
#include "util/uuid.hpp"

namespace quorbin::card {
namespace {

// The source item an id names: "{role} item {} not found" when there is none.
Result<models::ClipboardItem> load_source(store::Store& store, const util::Uuid& id, std::string_view id_text,
                                          std::string_view role) {
  auto item = store::load_item(store, id);
  if (!item) return std::unexpected(item.error());
  if (!*item) return fail("{} item {} not found", role, id_text);
  return std::move(**item);
}

std::optional<std::string> chosen_label(const std::optional<std::string>& label,
                                        const std::optional<std::string>& password_source) {
  if (label) {
    std::string_view trimmed = utf8::trim(*label);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return password_source;
}

}  // namespace

Result<std::string> credential_field_text(const models::ClipboardItem& item) {
  if (item.text_preview && !item.text_preview->empty()) return *item.text_preview;
  auto text = utf8_text({reinterpret_cast<const char*>(item.data.data()), item.data.size()});
  if (!text) return std::unexpected(text.error().prefixed("credential field utf8"));
  return text;
}

Result<std::string> save_credential(AppState& state, host::EventSink& app, const SaveCredentialArgs& args) {
  auto login_id = util::parse_uuid(args.login_id);
  if (!login_id) return fail("invalid login uuid: {}", login_id.error().message);
  auto password_id = util::parse_uuid(args.password_id);
  if (!password_id) return fail("invalid password uuid: {}", password_id.error().message);

  auto login_item = load_source(*state.store, *login_id, args.login_id, "login");
  if (!login_item) return std::unexpected(login_item.error());
  auto password_item = load_source(*state.store, *password_id, args.password_id, "password");
  if (!password_item) return std::unexpected(password_item.error());
  auto login = credential_field_text(*login_item);
  if (!login) return std::unexpected(login.error());
  auto password = credential_field_text(*password_item);
  if (!password) return std::unexpected(password.error());

  auto password_b64 = protect_secret(utf8::trim(*password));
  if (!password_b64) return std::unexpected(password_b64.error().prefixed("DPAPI encrypt"));
  CredentialPayload payload{std::string(utf8::trim(*login)), chosen_label(args.label, password_item->source_app),
                            std::move(*password_b64)};

  NewVaultItem item{models::ContentType::Credential, serialize_credential_payload(payload),
                    credential_preview(payload.label, payload.login), password_item->source_app,
                    "credential dedup hit (unexpected)"};
  const std::array<std::string, 2> sources{util::to_hyphenated(*login_id), util::to_hyphenated(*password_id)};
  return store_vault_item(*state.store, app, item, sources);
}

Result<std::optional<CredentialDetails>> get_credential(AppState& state, std::string_view id) {
  auto uuid = util::parse_uuid(id);
  if (!uuid) return fail("invalid uuid: {}", uuid.error().message);
  auto item = store::load_item(*state.store, *uuid);
  if (!item) return std::unexpected(item.error());
  if (!*item || (*item)->content_type != models::ContentType::Credential) return std::nullopt;
  auto payload = parse_credential_payload((*item)->data);
  if (!payload) return std::unexpected(payload.error().prefixed("parse credential"));
  return CredentialDetails{util::to_hyphenated(*uuid), payload->login, payload->label};
}

Result<std::string> reveal_credential_password(AppState& state, std::string_view id) {
  auto item = load_vault_item(*state.store, id, "credential not found");
  if (!item) return std::unexpected(item.error());
  auto payload = parse_credential_payload(item->data);
  if (!payload) return std::unexpected(payload.error().prefixed("parse"));
  auto password = open_secret(payload->password_enc_b64);
  if (!password) return std::unexpected(password.error());
  return html_to_text(*password);
}

std::string to_json(const CredentialDetails& details) {
  nlohmann::ordered_json out;
  out["id"] = details.id;
  out["login"] = details.login;
  out["label"] = optional_text_json(details.label);
  return json::write_compact(out);
}

}  // namespace quorbin::card
