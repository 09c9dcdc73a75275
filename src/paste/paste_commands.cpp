#include "paste/paste_commands.hpp"

#include <optional>
#include <utility>

#include "clipboard/rtf_text.hpp"
#include "clipboard/writer.hpp"
#include "paste/foreground.hpp"
#include "paste/keystroke.hpp"
#include "paste/paste_mode.hpp"
#include "queue_paste/queue_session.hpp"
#include "store/items.hpp"
#include "util/log.hpp"
#include "util/uuid.hpp"
#include "window_native.hpp"

namespace quorbin::paste {
namespace {

std::optional<os::HWND> take_target(AppState& state) {
  std::lock_guard lock(state.previous_foreground->mutex);
  return std::exchange(state.previous_foreground->value, std::nullopt);
}

void hide_dock(const host::App& app) {
  if (auto dock = app.get_window("main")) hide_window_native(*dock);
}

queue_paste::QueuedItem queued_form(models::ClipboardItem item) {
  if (item.content_type == models::ContentType::RichText) {
    std::string text = clipboard::rtf_document_text(
        std::string_view(reinterpret_cast<const char*>(item.data.data()), item.data.size()));
    return {item.content_type, models::Bytes(text.begin(), text.end())};
  }
  return {item.content_type, std::move(item.data)};
}

}  // namespace

Result<void> paste_item(AppState& state, const host::App& app, host::runtime::Runtime& runtime, std::string_view id) {
  auto uuid = util::parse_uuid(id);
  if (!uuid) return fail("invalid uuid: {}", uuid.error().message);
  auto item = store::load_item(*state.store, *uuid);
  if (!item) return std::unexpected(item.error());
  if (!*item) return fail("item {} not found", id);

  clipboard::suppress_own_clipboard_write(*state.monitor);
  std::optional<os::HWND> target = take_target(state);
  hide_dock(app);
  PastePayload payload = payload_for_mode(**item, state.paste_mode->load());
  auto written = clipboard::write_item_to_clipboard(*state.clipboard_lock, *state.monitor, payload.content_type,
                                                    payload.data);
  if (!written) return fail("paste write failed: {}", clipboard::paste_error_text(written.error()));
  runtime.spawn([target] { send_paste_keystroke(target); });
  return {};
}

std::vector<queue_paste::QueuedItem> load_paste_queue_items(store::Store& store, std::span<const std::string> ids) {
  std::vector<queue_paste::QueuedItem> items;
  for (const std::string& id : ids) {
    auto uuid = util::parse_uuid(id);
    if (!uuid) continue;
    auto item = store::load_item(store, *uuid);
    if (!item || !*item) continue;
    items.push_back(queued_form(std::move(**item)));
  }
  return items;
}

void paste_sequence(AppState& state, const host::App& app, std::span<const std::string> ids) {
  std::vector<queue_paste::QueuedItem> loaded = load_paste_queue_items(*state.store, ids);
  std::vector<queue_paste::QueuedItem> items;
  for (auto& item : loaded)
    if (queue_paste::queue_format(item.content_type))
      items.push_back(std::move(item));
  if (std::size_t dropped = loaded.size() - items.size(); dropped > 0)
    log::warn("quorbin_lib::commands", "paste_sequence: dropped {} unsupported items from queue", dropped);
  if (items.empty()) return;

  std::optional<os::HWND> target = take_target(state);
  hide_dock(app);
  if (target) (void)force_foreground_window(*target);
  queue_paste::start_queue_session(std::move(items), *state.monitor);
}

}  // namespace quorbin::paste
