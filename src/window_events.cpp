#include "window_events.hpp"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "host/app_core.hpp"
#include "os/win32.hpp"
#include "util/log.hpp"
#include "window_dock.hpp"

namespace quorbin {
namespace {

constexpr std::string_view kWindowEventsTarget = "quorbin_lib";

std::uintptr_t handle_value(os::LRESULT icon) { return static_cast<std::uintptr_t>(icon); }

// The dock's icons onto the settings window; a small icon alone serves as both.
void borrow_dock_icons(const host::App& app, const host::Window& settings) {
  auto dock = app.get_window(DOCK_LABEL);
  if (!dock) return;
  auto settings_hwnd = settings.hwnd();
  auto dock_hwnd = dock->hwnd();
  if (!settings_hwnd || !dock_hwnd) return;
  os::LRESULT big = os::SendMessageW(*dock_hwnd, os::WM_GETICON, os::ICON_BIG, 0);
  os::LRESULT small = os::SendMessageW(*dock_hwnd, os::WM_GETICON, os::ICON_SMALL, 0);
  if (!big) big = small;
  if (!small) small = big;
  if (big) os::SendMessageW(*settings_hwnd, os::WM_SETICON, os::ICON_BIG, big);
  if (small) os::SendMessageW(*settings_hwnd, os::WM_SETICON, os::ICON_SMALL, small);
  log::info(kWindowEventsTarget, "settings icon: borrowed from dock (big={:#x} small={:#x})", handle_value(big), handle_value(small));
}

void reapply_icons(const host::App& app, const host::Window& settings) {
  log::info(kWindowEventsTarget, "settings window focused — re-applying icon");
  if (const auto& icon = app.context().default_window_icon) {
    auto set = settings.set_icon(*icon);
    log::info(kWindowEventsTarget, "settings icon set_icon result: {}", set ? std::string("Ok(())") : fmt::format("Err({:?})", set.error().message));
  } else {
    log::warn(kWindowEventsTarget, "settings: default_window_icon() returned None");
  }
  borrow_dock_icons(app, settings);
}

}  // namespace

void on_window_event(const host::Window& window, host::WindowEvent& event) {
  if (window.label() != SETTINGS_LABEL) return;
  if (event.kind() == host::WindowEventKind::CloseRequested) {
    event.prevent_close();
    (void)window.hide();
  } else if (event.kind() == host::WindowEventKind::Focused && event.gained()) {
    // Window events arrive on the main thread, where the running application is known.
    host::AppCore* core = host::running_core();
    if (core) reapply_icons(host::App(core->shared_from_this()), window);
  }
}

// Shown as its shortcut shows it: a dock shown without telling its page would stay blank and
// click-through, and the next shortcut would send a hide request that the closed page never
// answers.
void on_second_instance(const host::App& app, std::vector<std::string>, std::string) {
  if (app.get_window(DOCK_LABEL)) ensure_dock_visible(app);
}

}  // namespace quorbin
