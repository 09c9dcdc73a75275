#pragma once
// Account commands (save, details, reveal) as plain functions of their already-read arguments
// and the application state. Copying the password, which also schedules the clipboard wipe,
// lives with the clipboard writer.
#include <optional>
#include <string>
#include <string_view>

#include "app_state.hpp"
#include "host/events.hpp"
#include "models.hpp"
#include "util/error.hpp"

namespace quorbin::card {

struct SaveCredentialArgs {
  std::string login_id;
  std::string password_id;
  std::optional<std::string> label;
};

// What the page may show of an account: never the password.
struct CredentialDetails {
  std::string id;
  std::string login;
  std::optional<std::string> label;
};

// The text of a source item for an account field: its preview when it has a non-empty one (the
// capture's text without markup), else its data as UTF-8 ("credential field utf8: {}").
Result<std::string> credential_field_text(const models::ClipboardItem& item);

// Stores a new account from a login item and a password item and answers its id; both items are
// then deleted for good.
Result<std::string> save_credential(AppState& state, host::EventSink& app, const SaveCredentialArgs& args);
// None for an id that names no account.
Result<std::optional<CredentialDetails>> get_credential(AppState& state, std::string_view id);
// The password in clear, without markup.
Result<std::string> reveal_credential_password(AppState& state, std::string_view id);

// {"id","login","label"}, an absent label as null.
std::string to_json(const CredentialDetails& details);

}  // namespace quorbin::card
