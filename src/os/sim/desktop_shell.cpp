// The control API's side of the tray, menus, dialogs and the registry (sim/desktop.hpp).
#include "os/sim/desktop.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/sim/user_wait.hpp"
#include "os/win32/registry.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {

std::optional<std::string> RegistryValue::text() const {
  if ((type != REG_SZ && type != REG_EXPAND_SZ) || bytes.size() % 2 != 0) return std::nullopt;
  std::u16string wide(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < wide.size(); ++i)
    wide[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return utf8::from_utf16_lossy(std::u16string_view(wide).substr(0, wide.find(u'\0')));
}

bool Desktop::click_tray(UINT id, MouseButton button) { return click_tray_icon(id, button); }

std::vector<TrayIconInfo> Desktop::tray_icons() { return sim::tray_icons(); }

namespace {

// A menu or dialog that waits for its answer sees it at once.
template <class Queue, class Answer>
void queue_answer(Queue& queue, Answer answer) {
  queue.queue(std::move(answer));
  answer_queued();
}

}  // namespace

std::optional<TrayIconInfo> Desktop::tray_icon(UINT id) {
  for (TrayIconInfo& icon : sim::tray_icons())
    if (icon.id == id) return std::move(icon);
  return std::nullopt;
}

std::optional<IconImage> Desktop::icon_image(HICON icon) { return find_icon(icon); }

void Desktop::choose_menu_item(UINT_PTR id) { queue_answer(menu_answers(), MenuAnswer{id}); }

void Desktop::choose_menu_item(std::string_view text) { queue_answer(menu_answers(), MenuAnswer{std::string(text)}); }

void Desktop::dismiss_menu() { queue_answer(menu_answers(), MenuAnswer{DismissMenu{}}); }

std::vector<MenuRequest> Desktop::menu_requests() { return menu_answers().requests(); }

void Desktop::answer_open_dialog(std::optional<std::string> path) {
  queue_answer(file_answers(), FileAnswer{FileDialogKind::Open, std::move(path)});
}

void Desktop::answer_save_dialog(std::optional<std::string> path) {
  queue_answer(file_answers(), FileAnswer{FileDialogKind::Save, std::move(path)});
}

void Desktop::answer_message_box(int button) { queue_answer(message_box_answers(), button); }

void Desktop::set_wait_for_user(bool on) { sim::set_wait_for_user(on); }

std::optional<WaitingRequest> Desktop::waiting_request() { return sim::waiting_request(); }

std::vector<FileDialogRequest> Desktop::file_dialog_requests() { return file_answers().requests(); }

std::vector<MessageBoxRequest> Desktop::message_box_requests() { return message_box_answers().requests(); }

std::optional<RegistryValue> Desktop::registry_value(std::string_view key, std::string_view name) {
  return sim::registry_value(key, name);
}

void reset_shell_ui() {
  set_wait_for_user(false);
  clear_tray();
  menu_answers().clear();
  file_answers().clear();
  message_box_answers().clear();
  clear_registry();
}

}  // namespace quorbin::os::sim
