#include "floating_windows.hpp"

#include <cctype>

#include <fmt/format.h>

#include "browser_keys.hpp"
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

}  // namespace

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
  // Queued to the main thread from this task; a card closed before it runs is skipped.
  (void)built->with_webview(disable_browser_accelerator_keys);
}

}  // namespace quorbin
