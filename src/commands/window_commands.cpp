// The window commands of the notification and settings windows, the title-bar colours and quit.
// Apart from the errors they answer, their failures are dropped: the page could do nothing
// about a missing window or a refused native call.
#include "commands/window_commands.hpp"

#include "commands/command_groups.hpp"
#include "commands/hit_region.hpp"
#include "os/win32/dwm.hpp"
#include "os/win32/window.hpp"

namespace quorbin::commands {
namespace {

constexpr std::string_view NOTIFICATIONS = "notifications";
constexpr std::string_view SETTINGS = "settings";
constexpr os::UINT TOPMOST_WITHOUT_ACTIVATION = os::SWP_NOSIZE | os::SWP_NOMOVE | os::SWP_NOACTIVATE | os::SWP_SHOWWINDOW;

JsonText null() { return {"null"}; }

void show_on_top(const host::Window& window) {
  (void)window.show();
  if (auto hwnd = window.hwnd()) os::SetWindowPos(*hwnd, os::HWND_TOPMOST, 0, 0, 0, 0, TOPMOST_WITHOUT_ACTIVATION);
}

void hide_natively(const host::Window& window) {
  if (auto hwnd = window.hwnd()) {
    os::ShowWindow(*hwnd, os::SW_HIDE);
  } else {
    (void)window.hide();
  }
}

// A transparent, topmost window without toasts would take every click in its corner, so the
// window shows only while its page reports toasts through their hit region. Senders ask to show
// it after every request, in no fixed order with the page, which may already have dropped that
// request and hidden the window; the page's region, not the sender, then decides.
JsonText show_notifications_window(host::App app, AppState& state) {
  if (!state.notifications_hold_toasts->load()) return null();
  if (auto window = app.get_window(NOTIFICATIONS)) show_on_top(*window);
  return null();
}

JsonText hide_notifications_window(host::App app) {
  if (auto window = app.get_window(NOTIFICATIONS)) hide_natively(*window);
  return null();
}

JsonText set_notifications_hit_region(host::App app, AppState& state, const std::vector<CardRect>& rects) {
  auto window = app.get_window(NOTIFICATIONS);
  if (!window) return null();
  auto hwnd = window->hwnd();
  if (!hwnd) return null();
  bool holds = apply_hit_region(*hwnd, rects, window->scale_factor().value_or(1.0));
  state.notifications_hold_toasts->store(holds);
  if (holds) show_on_top(*window);
  else hide_natively(*window);
  return null();
}

// The page places its own notification window.
JsonText reposition_notifications_window() { return null(); }

os::COLORREF to_colorref(std::uint32_t rgb) {
  std::uint32_t red = (rgb >> 16) & 0xFF;
  std::uint32_t green = (rgb >> 8) & 0xFF;
  std::uint32_t blue = rgb & 0xFF;
  return red | (green << 8) | (blue << 16);
}

Result<void> set_titlebar_colors(host::App app, const std::string& label, std::uint32_t background,
                                 std::uint32_t foreground, std::uint32_t border) {
  auto window = app.get_window(label);
  if (!window) return fail("window {} not found", label);
  auto hwnd = window->hwnd();
  if (!hwnd) return fail("hwnd: {}", hwnd.error().message);
  for (auto [attribute, rgb] : {std::pair{os::DWMWA_CAPTION_COLOR, background}, std::pair{os::DWMWA_TEXT_COLOR, foreground},
                                std::pair{os::DWMWA_BORDER_COLOR, border}}) {
    os::COLORREF colour = to_colorref(rgb);
    os::DwmSetWindowAttribute(*hwnd, attribute, &colour, sizeof colour);
  }
  return {};
}

host::WindowDefinition settings_definition() {
  host::WindowDefinition d;
  d.label = std::string(SETTINGS);
  d.url = "index.html?window=settings";
  d.title = "Quorbin — Settings";
  d.inner_size = {920, 640};
  d.min_inner_size = host::LogicalSize{720, 520};
  d.centered = true;
  return d;
}

Result<void> open_settings(host::App app) { return open_settings_window(app); }

JsonText quit_app(host::App app) {
  app.exit(0);
  return null();
}

}  // namespace

Result<void> open_settings_window(const host::App& app) {
  if (auto window = app.get_window(SETTINGS)) {
    if (auto r = window->show(); !r) return r;
    if (auto r = window->unminimize(); !r) return r;
    return window->set_focus();
  }
  auto created = app.build_window(settings_definition());
  if (!created) return std::unexpected(created.error().prefixed("create settings window"));
  // The framework creates windows hidden; this one opens at once.
  if (auto shown = created->show(); !shown) return std::unexpected(shown.error().prefixed("create settings window"));
  return {};
}

std::vector<CommandRow> window_rows() {
  return {
      command("show_notifications_window", reads(app, state), show_notifications_window),
      command("hide_notifications_window", reads(app), hide_notifications_window),
      command("set_notifications_hit_region", reads(app, state, card_rects("rects")), set_notifications_hit_region),
      command("reposition_notifications_window", reads(), reposition_notifications_window),
      command("set_titlebar_colors",
              reads(app, text("label"), u32("background"), u32("foreground"), u32("border")), set_titlebar_colors),
      command("open_settings", reads(app), open_settings),
      command("quit_app", reads(app), quit_app),
  };
}

}  // namespace quorbin::commands
