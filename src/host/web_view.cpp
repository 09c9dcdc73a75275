#include "host/web_view.hpp"

#include "host/app_core.hpp"

namespace quorbin::host {

Result<WebViewSettings> WebView::settings() const {
  auto record = core_->window(hwnd_);
  if (!record) return fail("the window of this web view is gone");
  return record->web_view;
}

Result<> WebView::set_browser_accelerator_keys_enabled(bool enabled) const {
  auto settings = this->settings();
  if (!settings) return std::unexpected(settings.error());
  settings->browser_accelerator_keys = enabled;
  if (!core_->set_web_view_settings(hwnd_, *settings)) return fail("the window of this web view is gone");
  return {};
}

}  // namespace quorbin::host
