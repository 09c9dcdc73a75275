// The vault's copy commands: a card's or an account's field onto the clipboard.
#include "card/vault_copy.hpp"
#include "commands/command_groups.hpp"
#include "shell_services.hpp"

namespace quorbin::commands {
namespace {

using SecretCopy = Result<void> (*)(AppState&, const host::App&, host::runtime::Runtime&, std::string_view);

// The secrets' wipes run on the shell's task runtime.
template <SecretCopy Copy>
Result<void> copy_secret(AppState& state, host::App app, const std::string& id) {
  return Copy(state, app, *shell_services(app).runtime, id);
}

}  // namespace

std::vector<CommandRow> vault_copy_rows() {
  return {
      command("copy_card_number", reads(state, app, text("id")), copy_secret<card::copy_card_number>),
      command("copy_card_cvv", reads(state, app, text("id")), copy_secret<card::copy_card_cvv>),
      command("copy_card_exp", reads(state, text("id")), card::copy_card_exp),
      command("copy_card_holder", reads(state, text("id")), card::copy_card_holder),
      command("copy_credential_password", reads(state, app, text("id")), copy_secret<card::copy_credential_password>),
  };
}

}  // namespace quorbin::commands
