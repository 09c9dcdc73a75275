#include "host/app_core.hpp"

#include <algorithm>

namespace quorbin::host {
namespace {

thread_local AppCore* t_running = nullptr;

}  // namespace

AppCore* running_core() { return t_running; }
void set_running_core(AppCore* core) { t_running = core; }

AppCore::AppCore(AppContext context, std::vector<std::unique_ptr<Plugin>> plugins, SetupStep setup,
                 WindowEventListener listener, InvokeHandler handler)
    : context(std::move(context)),
      capability(this->context.capabilities),
      plugins(std::move(plugins)),
      setup(std::move(setup)),
      listener(std::move(listener)),
      handler(std::move(handler)) {}

std::optional<WindowRecord> AppCore::window(std::string_view label) const {
  std::lock_guard lock(windows_mutex_);
  auto it = std::ranges::find(windows_, label, [](const WindowRecord& r) { return r.definition.label; });
  if (it == windows_.end()) return std::nullopt;
  return *it;
}

std::optional<WindowRecord> AppCore::window(os::HWND hwnd) const {
  std::lock_guard lock(windows_mutex_);
  auto it = std::ranges::find(windows_, hwnd, &WindowRecord::hwnd);
  if (it == windows_.end()) return std::nullopt;
  return *it;
}

std::vector<std::string> AppCore::labels() const {
  std::lock_guard lock(windows_mutex_);
  std::vector<std::string> labels;
  for (const auto& record : windows_) labels.push_back(record.definition.label);
  return labels;
}

bool AppCore::add_window(WindowRecord record) {
  std::lock_guard lock(windows_mutex_);
  auto taken = std::ranges::any_of(windows_, [&](const WindowRecord& r) { return r.definition.label == record.definition.label; });
  if (taken) return false;
  windows_.push_back(std::move(record));
  return true;
}

void AppCore::remove_window(os::HWND hwnd) {
  std::lock_guard lock(windows_mutex_);
  std::erase_if(windows_, [&](const WindowRecord& r) { return r.hwnd == hwnd; });
}

bool AppCore::set_focused(os::HWND hwnd, bool focused) {
  std::lock_guard lock(windows_mutex_);
  auto it = std::ranges::find(windows_, hwnd, &WindowRecord::hwnd);
  if (it == windows_.end() || it->focused == focused) return false;
  it->focused = focused;
  return true;
}

bool AppCore::set_themes(os::HWND hwnd, std::optional<Theme> fixed, Theme drawn) {
  std::lock_guard lock(windows_mutex_);
  auto it = std::ranges::find(windows_, hwnd, &WindowRecord::hwnd);
  if (it == windows_.end()) return false;
  it->fixed_theme = fixed;
  it->drawn_theme = drawn;
  return true;
}

bool AppCore::set_web_view_settings(os::HWND hwnd, WebViewSettings settings) {
  std::lock_guard lock(windows_mutex_);
  auto it = std::ranges::find(windows_, hwnd, &WindowRecord::hwnd);
  if (it == windows_.end()) return false;
  it->web_view = settings;
  return true;
}

}  // namespace quorbin::host
