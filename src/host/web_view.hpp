#pragma once
// A window's web view and its settings. On this platform the web view is whichever browser opens
// the window's page through the bridge, so the settings live with the window and the bridge
// tells them to the page each time it serves it.
#include <memory>

#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::host {

class AppCore;

struct WebViewSettings {
  // The browser's own shortcut keys: reload, find, print, save, zoom, developer tools, back and
  // forward. A window starts with them on.
  bool browser_accelerator_keys = true;
  bool operator==(const WebViewSettings&) const = default;
};

// What Window::with_webview hands its closure on the main thread.
class WebView {
 public:
  WebView(std::shared_ptr<AppCore> core, os::HWND hwnd) : core_(std::move(core)), hwnd_(hwnd) {}

  // Both fail once the window is gone.
  Result<WebViewSettings> settings() const;
  Result<> set_browser_accelerator_keys_enabled(bool enabled) const;

 private:
  std::shared_ptr<AppCore> core_;
  os::HWND hwnd_;
};

}  // namespace quorbin::host
