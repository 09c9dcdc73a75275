#include "floating_windows.hpp"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "browser_keys.hpp"
#include "os/win32.hpp"
#include "shell_services.hpp"
#include "util/log.hpp"

namespace quorbin {
namespace {

host::WindowDefinition card_definition(std::string_view id, int x, int y) {
  host::WindowDefinition d;
  d.label = floating_label(id);
  d.url = floating_url(id);
  d.title = "Quorbin — pinned";
  d.inner_size = FLOATING_WINDOW_SIZE;
  d.min_inner_size = FLOATING_WINDOW_MIN_SIZE;
  d.position = std::pair<double, double>{x, y};
  d.transparent = true;
  d.decorations = false;
  d.always_on_top = true;
  d.skip_taskbar = true;
  d.shadow = false;
  return d;
}

// The card's inset in the physical pixels of `monitor`, at whose scale the page draws the card
// once its window lies there; before the move the window may have the scale of another monitor.
// A scale that cannot be read counts as 1.
int card_inset(os::HMONITOR monitor) {
  os::UINT dpi_x = os::USER_DEFAULT_SCREEN_DPI;
  os::UINT dpi_y = os::USER_DEFAULT_SCREEN_DPI;
  if (os::GetDpiForMonitor(monitor, os::MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y) != os::S_OK) dpi_x = os::USER_DEFAULT_SCREEN_DPI;
  return static_cast<int>(std::lround(FLOATING_CARD_INSET * dpi_x / double{os::USER_DEFAULT_SCREEN_DPI}));
}

// The page's position formulas take no account of the screen's edges: a card pinned from the
// strip's right end would open with its buttons beyond them. The monitor is the one nearest the
// requested point, where the window was built.
void keep_card_on_screen(const host::Window& card) {
  auto hwnd = card.hwnd();
  os::RECT rect{};
  if (!hwnd || !os::GetWindowRect(*hwnd, &rect)) return;
  const os::HMONITOR monitor = os::MonitorFromPoint({rect.left, rect.top}, os::MONITOR_DEFAULTTONEAREST);
  os::MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!os::GetMonitorInfoW(monitor, &info)) return;
  const host::PhysicalPosition at = place_floating_card(rect, card_inset(monitor), info.rcWork);
  if (at == host::PhysicalPosition{rect.left, rect.top}) return;
  if (auto moved = card.set_position(at); !moved)
    log::warn("quorbin_lib::commands", "pin_to_desktop: moving the card onto the screen failed: {}", moved.error().message);
}

// How far [low, high) moves to lie inside [first, last); `first` wins when it cannot.
int shift_into(int low, int high, int first, int last) {
  int shift = high > last ? last - high : 0;
  return low + shift < first ? first - low : shift;
}

}  // namespace

host::PhysicalPosition place_floating_card(os::RECT window, int inset, os::RECT work) {
  const int dx = shift_into(window.left + inset, window.right - inset, work.left, work.right);
  const int dy = shift_into(window.top + inset, window.bottom - inset, work.top, work.bottom);
  return {window.left + dx, window.top + dy};
}

std::string floating_label(std::string_view id) {
  std::string label = "float-";
  for (char c : id)
    if (c != '-') label += c;
  return label;
}

// The id comes from the page: anything but the characters of an id is percent-encoded, so it
// cannot add parameters of its own to the card's address.
std::string floating_url(std::string_view id) {
  std::string url = "index.html?window=floating&id=";
  for (unsigned char c : id) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      url += static_cast<char>(c);
    else
      url += fmt::format("%{:02X}", c);
  }
  return url;
}

void pin_to_desktop(const host::App& app, std::string_view id, int x, int y) {
  if (auto card = app.get_window(floating_label(id))) {
    (void)card->show();
    (void)card->unminimize();
    (void)card->set_focus();
    return;
  }
  shell_services(app).runtime->spawn(
      [app, definition = card_definition(id, x, y)]() mutable { pinned_window_task(app, std::move(definition)); });
}

Result<> close_floating(const host::App& app, std::string_view id) {
  auto card = app.get_window(floating_label(id));
  if (!card) return {};
  if (auto closed = card->close(); !closed) return fail("close floating: {}", closed.error().message);
  return {};
}

void pinned_window_task(const host::App& app, host::WindowDefinition definition) {
  auto built = app.build_window(std::move(definition));
  if (!built) {
    log::error("quorbin_lib::commands", "pin_to_desktop: build failed: {}", built.error().message);
    return;
  }
  keep_card_on_screen(*built);
  // Queued to the main thread from this task; a card closed before it runs is skipped.
  (void)built->with_webview(disable_browser_accelerator_keys);
}

}  // namespace quorbin
