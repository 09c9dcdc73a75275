#pragma once
// The one routine through which a stored item goes back onto the clipboard outside a paste
// queue: every format of its content type, set in one clipboard session.
#include <cstdint>
#include <expected>
#include <mutex>
#include <span>

#include "clipboard/monitor_handle.hpp"
#include "clipboard/paste_error.hpp"
#include "clipboard/write_plan.hpp"
#include "models.hpp"

namespace quorbin::clipboard {

// Holds `clipboard_lock` for its whole run. The data is made ready first, so a refused type or a
// failed preparation leaves the clipboard untouched; then the clipboard is opened (no owner,
// with retries), emptied and given every format. Before it closes, the clipboard's sequence
// number is recorded on `monitor`, so the monitor never captures this write. Callers call
// suppress_own_clipboard_write on the same handle before. Every failure is logged here.
std::expected<void, PasteError> write_item_to_clipboard(std::mutex& clipboard_lock, const ClipboardMonitorHandle& monitor,
                                                        models::ContentType content_type,
                                                        std::span<const std::uint8_t> data,
                                                        Sensitivity sensitivity = Sensitivity::Ordinary);

}  // namespace quorbin::clipboard
