#include "os/sim/shell_ui.hpp"

#include "os/sim/world.hpp"

namespace quorbin::os::sim {

bool window_exists(HWND hwnd) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  return window_or_fail(w, hwnd) != nullptr;
}

AnswerQueue<MenuAnswer, MenuRequest>& menu_answers() {
  static auto* q = new AnswerQueue<MenuAnswer, MenuRequest>;
  return *q;
}

AnswerQueue<FileAnswer, FileDialogRequest>& file_answers() {
  static auto* q = new AnswerQueue<FileAnswer, FileDialogRequest>;
  return *q;
}

AnswerQueue<int, MessageBoxRequest>& message_box_answers() {
  static auto* q = new AnswerQueue<int, MessageBoxRequest>;
  return *q;
}

}  // namespace quorbin::os::sim
