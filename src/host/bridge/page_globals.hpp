#pragma once
// What the bridge tells a window's page before the page's own scripts run.
#include <functional>
#include <string>
#include <string_view>

#include "host/app.hpp"
#include "host/web_view.hpp"

namespace quorbin::host::bridge {

// What the bridge tells one window's page before its own scripts run. Every setting of a
// window's web view that the page must see at once belongs in this one object.
struct PageGlobals {
  std::string label;
  // Off: the script also cancels the browser's own action for its shortcut keys, as the
  // platform's web view does, while the page's handlers still see every key.
  bool browser_accelerator_keys = true;
  // On: the page may be a frame of the simulated desktop's page, which then sees its input
  // first (the script hands the frame's window to the desktop before the page's scripts run).
  bool desktop_frame = false;
};

// The script that sets `window.__QUORBIN__` ({label}) and keeps Ctrl with the mouse wheel from
// zooming the page, safe to place inside any HTML document.
std::string page_globals_script(const PageGlobals& globals);
// `html` with that script ahead of its first script (or at its start when it has none).
std::string with_page_globals(std::string_view html, const PageGlobals& globals);

// The web-view settings of the window with a label, read when its page is served.
using WebViewSettingsOf = std::function<WebViewSettings(std::string_view label)>;
// From the application's windows, on any thread; a label without a window gets the defaults.
WebViewSettingsOf web_view_settings_of(const App& app);

}  // namespace quorbin::host::bridge
