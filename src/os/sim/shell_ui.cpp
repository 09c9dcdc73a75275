#include "os/sim/shell_ui.hpp"

#include "os/sim/world.hpp"

namespace quorbin::os::sim {

bool window_exists(HWND hwnd) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  return window_or_fail(w, hwnd) != nullptr;
}

AnswerQueue<MenuAnswer, MenuRequest>& menu_answers() {
  static AnswerQueue<MenuAnswer, MenuRequest> q;
  return q;
}

AnswerQueue<FileAnswer, FileDialogRequest>& file_answers() {
  static AnswerQueue<FileAnswer, FileDialogRequest> q;
  return q;
}

AnswerQueue<int, MessageBoxRequest>& message_box_answers() {
  static AnswerQueue<int, MessageBoxRequest> q;
  return q;
}

}  // namespace quorbin::os::sim
