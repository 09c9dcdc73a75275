#include "window_show.hpp"

#include <cmath>
#include <limits>
#include <mutex>

#include "app_state.hpp"
#include "os/win32.hpp"
#include "shell_services.hpp"
#include "util/log.hpp"

namespace quorbin {

bool is_own_window(os::HWND hwnd) {
  os::DWORD process = 0;
  os::GetWindowThreadProcessId(hwnd, &process);
  return process != 0 && process == os::GetCurrentProcessId();
}

void remember_previous_foreground(const host::App& app) {
  os::HWND foreground = os::GetForegroundWindow();
  if (!foreground || is_own_window(foreground)) return;
  auto* state = app.try_state<AppState>();
  if (!state) return;
  std::lock_guard lock(state->previous_foreground->mutex);
  state->previous_foreground->value = foreground;
}

void bring_to_front(const host::App& app, const host::Window& window, os::HWND hwnd) {
  const auto& force = shell_services(app).force_foreground_window;
  if (!force || !force(hwnd)) (void)window.set_focus();
}

void toggle_window(const host::App& app, std::string_view label, const std::atomic<bool>& hide_pending,
                   const ToggleTexts& texts, void (*hide)(const host::App&), void (*show)(const host::App&)) {
  auto window = app.get_window(label);
  if (!window) {
    log::warn(kShellTarget, "{}", texts.no_window);
    return;
  }
  auto hwnd = window->hwnd();
  if (!hwnd) {
    log::warn(kShellTarget, "{}: {}", texts.hwnd_failure, hwnd.error().message);
    return;
  }
  bool visible = os::IsWindowVisible(*hwnd);
  bool pending = hide_pending.load();
  log::info(kShellTarget, "{}: currently_visible={} hide_pending={}", texts.state, visible, pending);
  if (visible && !pending)
    hide(app);
  else
    show(app);
}

bool shown_and_not_hiding(const host::App& app, std::string_view label, const std::atomic<bool>& hide_pending) {
  auto window = app.get_window(label);
  if (!window) return false;
  auto hwnd = window->hwnd();
  return hwnd && os::IsWindowVisible(*hwnd) && !hide_pending.load();
}

int round_to_pixels(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::round(value);
  if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

Result<> emit_null(const host::App& app, std::string_view event) {
  host::App sink = app;
  return sink.emit(event, "null");
}

}  // namespace quorbin
