#pragma once
// The one broadcast of history changes: every operation that changes the list of items tells
// every window through it, so the pages add the new item or reload their lists.
#include "host/events.hpp"
#include "models.hpp"
#include "util/error.hpp"

namespace quorbin {

inline constexpr std::string_view CLIPBOARD_UPDATED_EVENT = "clipboard-updated";

// Logs nothing; callers drop the error.
Result<void> emit_clipboard_updated(host::EventSink& app, const models::ClipboardUpdatedPayload& payload);

}  // namespace quorbin
