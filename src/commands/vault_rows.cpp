// The rows of the card and account commands, apart from the copies, which need the clipboard
// writer. The bodies live with the vault; these rows read the arguments and shape the answers.
#include <optional>
#include <string>
#include <vector>

#include "card/card_commands.hpp"
#include "card/card_fields.hpp"
#include "card/credential_commands.hpp"
#include "commands/command_groups.hpp"
#include "host/invoke.hpp"

namespace quorbin::commands {
namespace {

// A text result as a JSON string.
Result<JsonText> as_text(Result<std::string> text) {
  if (!text) return std::unexpected(std::move(text.error()));
  return JsonText{host::json_string(*text)};
}

// A record or none, as its JSON object or null.
template <class Details>
Result<JsonText> as_record_or_null(Result<std::optional<Details>> details) {
  if (!details) return std::unexpected(std::move(details.error()));
  if (!*details) return JsonText{"null"};
  return JsonText{card::to_json(**details)};
}

JsonText detect_card_fields(const std::vector<std::string>& items) {
  return {card::to_json(card::detect_card_fields(items))};
}

Result<JsonText> save_card(AppState& state, host::App app, std::vector<std::string> source_ids, std::string number,
                           std::string exp, std::string cvv, std::string holder, std::optional<std::string> label) {
  card::SaveCardArgs args{std::move(source_ids), std::move(number), std::move(exp), std::move(cvv), std::move(holder),
                          std::move(label)};
  return as_text(card::save_card(state, app, args));
}

Result<JsonText> get_card(AppState& state, const std::string& id) { return as_record_or_null(card::get_card(state, id)); }

Result<JsonText> reveal_card_number(AppState& state, const std::string& id) {
  return as_text(card::reveal_card_number(state, id));
}

Result<JsonText> reveal_card_cvv(AppState& state, const std::string& id) {
  return as_text(card::reveal_card_cvv(state, id));
}

Result<JsonText> save_credential(AppState& state, host::App app, std::string login_id, std::string password_id,
                                 std::optional<std::string> label) {
  card::SaveCredentialArgs args{std::move(login_id), std::move(password_id), std::move(label)};
  return as_text(card::save_credential(state, app, args));
}

Result<JsonText> get_credential(AppState& state, const std::string& id) {
  return as_record_or_null(card::get_credential(state, id));
}

Result<JsonText> reveal_credential_password(AppState& state, const std::string& id) {
  return as_text(card::reveal_credential_password(state, id));
}

}  // namespace

std::vector<CommandRow> vault_rows() {
  return {
      command("detect_card_fields", reads(text_list("items")), detect_card_fields),
      command("save_card",
              reads(state, app, text_list("sourceIds"), text("number"), text("exp"), text("cvv"), text("holder"),
                    optional_text("label")),
              save_card),
      command("get_card", reads(state, text("id")), get_card),
      command("reveal_card_number", reads(state, text("id")), reveal_card_number),
      command("reveal_card_cvv", reads(state, text("id")), reveal_card_cvv),
      command("save_credential", reads(state, app, text("loginId"), text("passwordId"), optional_text("label")),
              save_credential),
      command("get_credential", reads(state, text("id")), get_credential),
      command("reveal_credential_password", reads(state, text("id")), reveal_credential_password),
  };
}

}  // namespace quorbin::commands
