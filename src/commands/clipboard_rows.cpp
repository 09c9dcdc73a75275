// The commands that put a stored item or a text from it onto the clipboard: a copy of the item
// itself, of an account's login, of a file clip's paths, and the two paste commands.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "card/html_text.hpp"
#include "card/payloads.hpp"
#include "card/vault_item.hpp"
#include "clipboard/writer.hpp"
#include "commands/command_groups.hpp"
#include "commands/copy_text.hpp"
#include "commands/file_clip.hpp"
#include "commands/item_support.hpp"
#include "paste/paste_commands.hpp"
#include "shell_services.hpp"
#include "store/items.hpp"

namespace quorbin::commands {
namespace {

// Always the item's own formats: the paste mode applies to pastes only.
Result<void> copy_item(AppState& state, const std::string& id_text) {
  auto id = parse_item_id(id_text);
  if (!id) return std::unexpected(id.error());
  auto item = store::load_item(*state.store, *id);
  if (!item) return std::unexpected(item.error());
  if (!*item) return fail("item {} not found", id_text);
  clipboard::suppress_own_clipboard_write(*state.monitor);
  auto written = clipboard::write_item_to_clipboard(*state.clipboard_lock, *state.monitor, (*item)->content_type,
                                                    (*item)->data);
  if (!written) return fail("clipboard write failed: {}", clipboard::paste_error_text(written.error()));
  return {};
}

// The login is not secret: no wipe follows.
Result<void> copy_credential_login(AppState& state, const std::string& id) {
  auto item = card::load_vault_item(*state.store, id, "credential not found");
  if (!item) return std::unexpected(item.error());
  auto payload = card::parse_credential_payload(item->data);
  if (!payload) return std::unexpected(payload.error().prefixed("parse"));
  auto copied = copy_text_to_clipboard(state, card::html_to_text(payload->login));
  if (!copied) return std::unexpected(copied.error().prefixed("clipboard write"));
  return {};
}

Result<void> copy_file_path_as_text(AppState& state, const std::string& id) {
  auto paths = file_clip_paths(*state.store, id);
  if (!paths) return std::unexpected(paths.error());
  auto copied = copy_text_to_clipboard(state, fmt::format("{}", fmt::join(*paths, "\r\n")));
  if (!copied) return std::unexpected(copied.error().prefixed("clipboard write"));
  return {};
}

Result<void> paste_item(AppState& state, host::App app, const std::string& id) {
  return paste::paste_item(state, app, *shell_services(app).runtime, id);
}

JsonText paste_sequence(AppState& state, host::App app, const std::vector<std::string>& ids) {
  paste::paste_sequence(state, app, ids);
  return JsonText{"null"};
}

}  // namespace

std::vector<CommandRow> clipboard_rows() {
  return {
      command("copy_item", reads(state, text("id")), copy_item),
      command("copy_credential_login", reads(state, text("id")), copy_credential_login),
      command("copy_file_path_as_text", reads(state, text("id")), copy_file_path_as_text),
      command("paste_item", reads(state, app, text("id")), paste_item),
      command("paste_sequence", reads(state, app, text_list("ids")), paste_sequence),
  };
}

}  // namespace quorbin::commands
