#include "tray_menu.hpp"

#include "shell_services.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"
#include "window_show.hpp"

namespace quorbin {

Result<> build_tray(const host::App& app) {
  auto* tray = app.plugin<host::TrayPlugin>();
  if (!tray) return fail("the tray plugin is not registered");
  const auto& icon = app.context().default_window_icon;
  if (!icon) crash("the application context has no default window icon, which the tray needs");
  host::TrayOptions options;
  options.id = std::string(TRAY_ID);
  options.icon = *icon;
  options.tooltip = std::string(TRAY_TOOLTIP);
  options.menu = {{"show", "Show Quorbin"}, {"hide", "Hide"},         {"clear", "Clear history"},
                  {"clear_trash", "Clear trash"}, {"settings", "Settings"}, {"quit", "Quit"}};
  options.menu_on_left_click = false;
  options.on_icon_event = on_tray_icon_event;
  options.on_menu_event = on_tray_menu_event;
  return tray->build(std::move(options));
}

void on_tray_icon_event(const host::App& app, const host::TrayIconEvent& event) {
  if (event.button == host::TrayButton::Left && event.state == host::TrayButtonState::Up) toggle_dock_window(app);
}

void on_tray_menu_event(const host::App& app, const std::string& id) {
  if (id == "show") {
    ensure_dock_visible(app);
  } else if (id == "hide") {
    // Bypasses the handshake on purpose: the user asked for the dock to go now.
    if (auto window = app.get_window(DOCK_LABEL)) (void)window->hide();
  } else if (id == "clear") {
    ensure_dock_visible(app);
    (void)emit_null(app, CLEAR_HISTORY_REQUESTED);
  } else if (id == "clear_trash") {
    ensure_dock_visible(app);
    (void)emit_null(app, EMPTY_TRASH_REQUESTED);
  } else if (id == "settings") {
    const auto& open = shell_services(app).open_settings_window;
    auto opened = open ? open(app) : fail("no settings window operation");
    if (!opened) log::warn("quorbin_lib", "tray: open_settings failed: {}", opened.error().message);
  } else if (id == "quit") {
    app.exit(0);
  }
}

}  // namespace quorbin
