#pragma once
// The bodies of the two paste commands. The dispatcher reads the arguments and hands the
// answers to the page; a body answers null by succeeding.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_state.hpp"
#include "host/app.hpp"
#include "host/runtime/runtime.hpp"
#include "queue_paste/queued_item.hpp"
#include "util/error.hpp"

namespace quorbin::paste {

// Writes the item (honouring the paste mode) and, once that succeeded, starts the keystroke
// task on `runtime`: focus back to the remembered window, then Ctrl+V. The dock is hidden and the
// remembered window forgotten in any case once the item was found.
Result<void> paste_item(AppState& state, const host::App& app, host::runtime::Runtime& runtime, std::string_view id);

// Queues the pasteable items among `ids`, in order, for one Ctrl+V each. Ids that do not parse
// or name no item are skipped; with nothing to queue nothing happens.
void paste_sequence(AppState& state, const host::App& app, std::span<const std::string> ids);

// The queued form of each item that exists, in order; RichText items carry their text preview.
std::vector<queue_paste::QueuedItem> load_paste_queue_items(store::Store& store, std::span<const std::string> ids);

}  // namespace quorbin::paste
