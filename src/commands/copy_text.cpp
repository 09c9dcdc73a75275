#include "commands/copy_text.hpp"

#include "clipboard/writer.hpp"

namespace quorbin::commands {

Result<void> copy_text_to_clipboard(AppState& state, std::string_view text) {
  clipboard::suppress_own_clipboard_write(*state.monitor);
  auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  auto written =
      clipboard::write_item_to_clipboard(*state.clipboard_lock, *state.monitor, models::ContentType::PlainText, bytes);
  if (!written) return fail("{}", clipboard::paste_error_text(written.error()));
  return {};
}

}  // namespace quorbin::commands
