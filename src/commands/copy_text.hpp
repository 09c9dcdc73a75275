#pragma once
// A text put on the clipboard by a command, as plain Unicode text and marked as the program's
// own write, so the monitor does not capture it back into the history.
#include <string_view>

#include "app_state.hpp"
#include "util/error.hpp"

namespace quorbin::commands {

// The error is the writer's PasteError text; callers add their own prefix.
Result<void> copy_text_to_clipboard(AppState& state, std::string_view text);

}  // namespace quorbin::commands
