#include "welcome.hpp"

#include "host/runtime/sleep.hpp"
#include "os/win32.hpp"
#include "shell_services.hpp"
#include "util/file_access.hpp"
#include "util/log.hpp"
#include "util/path_text.hpp"
#include "window_dock.hpp"

namespace quorbin {
namespace {

// At once and without the handshake: the page was shown this dock by the welcome, not by the
// user, so no closing animation is owed.
void hide_dock_at_once(const host::App& app) {
  auto window = app.get_window(DOCK_LABEL);
  if (!window) return;
  if (auto hwnd = window->hwnd())
    os::ShowWindow(*hwnd, os::SW_HIDE);
  else
    (void)window->hide();
}

}  // namespace

bool welcome_needed(const std::filesystem::path& data_folder) {
  std::error_code error;
  auto status = std::filesystem::status(data_folder / WELCOME_MARKER, error);
  return error || !std::filesystem::exists(status);
}

void welcome_flash(const host::App& app, const std::filesystem::path& data_folder) {
  host::runtime::sleep(WELCOME_DELAY);
  ensure_dock_visible(app);
  host::runtime::sleep(WELCOME_SHOWN_FOR);
  hide_dock_at_once(app);
  auto marker = data_folder / WELCOME_MARKER;
  if (auto written = util::write_file(marker, "1"); !written)
    log::warn("quorbin_lib", "welcome flash: failed to write marker {}: {}", util::path_to_utf8(marker), written.error().message);
}

void welcome_when_dock_loads(const host::App& app, std::filesystem::path data_folder) {
  shell_services(app).welcome_waiting = std::move(data_folder);
}

void dock_page_loaded(const host::App& app) {
  auto& services = shell_services(app);
  if (!services.welcome_waiting) return;
  auto folder = std::move(*services.welcome_waiting);
  services.welcome_waiting.reset();
  services.runtime->spawn([app, folder = std::move(folder)] { welcome_flash(app, folder); });
}

}  // namespace quorbin
