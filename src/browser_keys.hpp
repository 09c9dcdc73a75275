#pragma once
// The windows' pages are an application, not a site: the browser's own shortcut keys (reload,
// find, print, zoom, developer tools and the like) must not act in them.
#include "host/web_view.hpp"

namespace quorbin {

// Switches the web view's browser keys off; the page's own key handling is untouched. Every
// failure is logged and leaves the keys on.
void disable_browser_accelerator_keys(const host::WebView& web_view);

}  // namespace quorbin
