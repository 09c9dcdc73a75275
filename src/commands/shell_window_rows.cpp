// The rows of the shell's window commands: the dock, the quick-paste popup and the floating
// cards. Their bodies belong to the shell; these rows only read the arguments and answer.
#include <optional>
#include <string>

#include "commands/command_groups.hpp"
#include "floating_windows.hpp"
// The shell's header of the same name as this folder's own, hence the explicit path.
#include "../window_commands.hpp"

namespace quorbin::commands {
namespace {

// A shell window function that answers nothing, as a body that answers null.
template <auto Function>
JsonText answer_null(host::App app) {
  Function(app);
  return {"null"};
}

// A finalize command, or with "atLoad": true the page's load-time settle, which answers whether
// the window stays shown.
template <auto Finalize, auto Settle>
JsonText finalize_or_settle(host::App app, std::optional<bool> at_load) {
  if (!at_load.value_or(false)) return answer_null<Finalize>(app);
  return {Settle(app) ? "true" : "false"};
}

// The managed state is read only so that the command fails like the others while none is
// managed; the popup does not use it.
JsonText show_quickpaste(AppState&, host::App app) { return answer_null<quorbin::show_quickpaste>(app); }

JsonText pin_to_desktop(host::App app, const std::string& id, std::int32_t x, std::int32_t y) {
  quorbin::pin_to_desktop(app, id, x, y);
  return {"null"};
}

Result<void> close_floating(host::App app, const std::string& id) { return quorbin::close_floating(app, id); }

Result<void> show_main_window(host::App app) { return quorbin::show_main_window(app); }

}  // namespace

std::vector<CommandRow> shell_window_rows() {
  return {
      command("show_main_window", reads(app), show_main_window),
      command("hide_main_window", reads(app), answer_null<quorbin::hide_main_window>),
      command("finalize_dock_hide", reads(app, optional_boolean("atLoad")),
              finalize_or_settle<quorbin::finalize_dock_hide, quorbin::settle_dock_at_load>),
      command("show_quickpaste", reads(state, app), show_quickpaste),
      command("hide_quickpaste", reads(app), answer_null<quorbin::hide_quickpaste>),
      command("finalize_quickpaste_hide", reads(app, optional_boolean("atLoad")),
              finalize_or_settle<quorbin::finalize_quickpaste_hide, quorbin::settle_quickpaste_at_load>),
      command("pin_to_desktop", reads(app, text("id"), i32("x"), i32("y")), pin_to_desktop),
      command("close_floating", reads(app, text("id")), close_floating),
  };
}

}  // namespace quorbin::commands
