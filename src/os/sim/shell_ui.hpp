#pragma once
// The state behind the tray, menus, dialogs and the registry that the control API reads and
// answers. Each part keeps its own leaf lock, never held while the desktop lock is taken.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "os/sim/answer_queue.hpp"
#include "os/sim/desktop.hpp"

namespace quorbin::os::sim {

// Takes the desktop lock; false, with ERROR_INVALID_WINDOW_HANDLE, for a window that does not exist.
bool window_exists(HWND hwnd);

// Icons made by CreateIconIndirect.
std::optional<IconImage> find_icon(HICON icon);

std::vector<TrayIconInfo> tray_icons();
// Posts the click's callback messages; false when no icon has the id.
bool click_tray_icon(UINT id, MouseButton button);
void clear_tray();

struct DismissMenu {};
using MenuAnswer = std::variant<UINT_PTR, std::string, DismissMenu>;
AnswerQueue<MenuAnswer, MenuRequest>& menu_answers();

struct FileAnswer {
  FileDialogKind kind;
  std::optional<std::string> path;  // nullopt: cancel
};
AnswerQueue<FileAnswer, FileDialogRequest>& file_answers();
AnswerQueue<int, MessageBoxRequest>& message_box_answers();

std::optional<RegistryValue> registry_value(std::string_view key, std::string_view name);
void clear_registry();

// Desktop::reset's part: no icons, nothing queued or recorded, an empty registry.
void reset_shell_ui();

}  // namespace quorbin::os::sim
