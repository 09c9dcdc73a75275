#include "clipboard/writer.hpp"

#include "clipboard/clipboard_access.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/log.hpp"

namespace quorbin::clipboard {
namespace {

constexpr std::string_view kWriterTarget = "quorbin_lib::paste";

// With the clipboard open and emptied.
std::expected<void, PasteError> set_formats(std::vector<PlannedFormat>& plan) {
  for (auto& planned : plan) {
    if (planned.payload.set_as(planned.format) || planned.optional) continue;
    log::warn(kWriterTarget, "clipboard write ({}) failed: {}", planned.label, os::last_os_error_text());
    return std::unexpected(PasteError::ClipboardWrite);
  }
  return {};
}

}  // namespace

std::expected<void, PasteError> write_item_to_clipboard(std::mutex& clipboard_lock, const ClipboardMonitorHandle& monitor,
                                                        models::ContentType content_type,
                                                        std::span<const std::uint8_t> data, Sensitivity sensitivity) {
  std::lock_guard lock(clipboard_lock);
  auto plan = plan_clipboard_write(content_type, data, sensitivity);
  if (!plan) return std::unexpected(plan.error());

  if (auto opened = open_clipboard_with_retries(); !opened) {
    log::warn(kWriterTarget, "Clipboard::new_attempts(10) failed: {}", opened.error().message);
    return std::unexpected(PasteError::ClipboardOpen);
  }
  std::expected<void, PasteError> result;
  if (!os::EmptyClipboard()) {
    log::warn(kWriterTarget, "clipboard empty() failed: {}", os::last_os_error_text());
    result = std::unexpected(PasteError::ClipboardEmpty);
  } else {
    result = set_formats(*plan);
    record_own_clipboard_write(monitor);
    if (result)
      log::debug(kWriterTarget, "wrote {} bytes to clipboard as {}", data.size(), models::content_type_name(content_type));
  }
  close_clipboard_anonymously();
  record_own_clipboard_close(monitor);
  return result;
}

}  // namespace quorbin::clipboard
