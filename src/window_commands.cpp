#include "window_commands.hpp"

#include "welcome.hpp"
#include "window_dock.hpp"
#include "window_native.hpp"
#include "window_quickpaste.hpp"
#include "window_show.hpp"

namespace quorbin {

Result<> show_main_window(const host::App& app) {
  auto window = app.get_window(DOCK_LABEL);
  if (!window) return {};
  if (auto shown = window->show(); !shown) return shown;
  if (auto focused = window->set_focus(); !focused) return focused;
  return window->unminimize();
}

void hide_main_window(const host::App& app) {
  if (app.get_window(DOCK_LABEL)) hide_dock_window(app);
}

void finalize_dock_hide(const host::App& app) {
  DOCK_HIDE_PENDING.store(false);
  if (auto window = app.get_window(DOCK_LABEL)) hide_window_native(*window);
}

bool settle_dock_at_load(const host::App& app) {
  dock_page_loaded(app);
  if (shown_and_not_hiding(app, DOCK_LABEL, DOCK_HIDE_PENDING)) return true;
  finalize_dock_hide(app);
  return false;
}

void show_quickpaste(const host::App& app) {
  if (app.get_window(QUICKPASTE_LABEL)) ensure_quickpaste_visible(app);
}

void hide_quickpaste(const host::App& app) {
  if (app.get_window(QUICKPASTE_LABEL)) hide_quickpaste_window(app);
}

void finalize_quickpaste_hide(const host::App& app) {
  QUICKPASTE_HIDE_PENDING.store(false);
  hide_quickpaste_native(app);
}

bool settle_quickpaste_at_load(const host::App& app) {
  if (shown_and_not_hiding(app, QUICKPASTE_LABEL, QUICKPASTE_HIDE_PENDING)) return true;
  finalize_quickpaste_hide(app);
  return false;
}

}  // namespace quorbin
