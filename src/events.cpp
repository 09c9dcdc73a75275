#include "events.hpp"

namespace quorbin {

Result<void> emit_clipboard_updated(host::EventSink& app, const models::ClipboardUpdatedPayload& payload) {
  return app.emit(CLIPBOARD_UPDATED_EVENT, models::to_json(payload));
}

}  // namespace quorbin
