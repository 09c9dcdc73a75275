#include "host/window.hpp"

#include <algorithm>
#include <cmath>

#include "host/app.hpp"
#include "host/app_core.hpp"
#include "host/icon.hpp"
#include "host/theme_change.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

Result<> os_result(bool succeeded, std::string_view call) {
  if (succeeded) return {};
  return fail("{}: {}", call, os::last_os_error_text());
}

double scale_of(os::HWND hwnd) { return os::GetDpiForWindow(hwnd) / double{os::USER_DEFAULT_SCREEN_DPI}; }

Result<> move_window(os::HWND hwnd, PhysicalPosition position) {
  return os_result(os::SetWindowPos(hwnd, nullptr, position.x, position.y, 0, 0,
                                    os::SWP_NOSIZE | os::SWP_NOZORDER | os::SWP_NOACTIVATE),
                   "SetWindowPos");
}

// Runs `op` with the window's record on the main thread.
template <class Op>
auto on_window(const std::shared_ptr<AppCore>& core, const std::string& label, Op op)
    -> std::invoke_result_t<Op&, const WindowRecord&> {
  auto ran = App(core).run_on_main([&]() -> std::invoke_result_t<Op&, const WindowRecord&> {
    auto record = core->window(label);
    if (!record) return fail("window {} not found", label);
    return op(*record);
  });
  if (!ran) return std::unexpected(ran.error());
  return std::move(*ran);
}

}  // namespace

Result<std::string> Window::url() const {
  auto record = core_->window(label_);
  if (!record) return fail("window {} not found", label_);
  return record->definition.url;
}

Result<> Window::show() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<> {
    os::ShowWindow(r.hwnd, r.definition.focus ? os::SW_SHOW : os::SW_SHOWNOACTIVATE);
    return {};
  });
}

Result<> Window::hide() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<> {
    os::ShowWindow(r.hwnd, os::SW_HIDE);
    return {};
  });
}

Result<> Window::close() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<> {
    os::SendMessageW(r.hwnd, os::WM_CLOSE, 0, 0);
    return {};
  });
}

Result<> Window::unminimize() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<> {
    if (os::GetWindowLongPtrW(r.hwnd, os::GWL_STYLE) & os::WS_MINIMIZE) os::ShowWindow(r.hwnd, os::SW_RESTORE);
    return {};
  });
}

Result<> Window::set_focus() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<> {
    return os_result(os::SetForegroundWindow(r.hwnd), "SetForegroundWindow");
  });
}

Result<> Window::set_size(LogicalSize size) const {
  return on_window(core_, label_, [size](const WindowRecord& r) -> Result<> {
    LogicalSize wanted = size;
    if (const auto& min = r.definition.min_inner_size) {
      wanted.width = std::max(wanted.width, min->width);
      wanted.height = std::max(wanted.height, min->height);
    }
    double scale = scale_of(r.hwnd);
    int width = static_cast<int>(std::lround(wanted.width * scale));
    int height = static_cast<int>(std::lround(wanted.height * scale));
    return os_result(os::SetWindowPos(r.hwnd, nullptr, 0, 0, width, height,
                                      os::SWP_NOMOVE | os::SWP_NOZORDER | os::SWP_NOACTIVATE),
                     "SetWindowPos");
  });
}

Result<> Window::set_position(PhysicalPosition position) const {
  return on_window(core_, label_, [position](const WindowRecord& r) { return move_window(r.hwnd, position); });
}

Result<> Window::set_logical_position(LogicalPosition position) const {
  return on_window(core_, label_, [position](const WindowRecord& r) {
    double scale = scale_of(r.hwnd);
    return move_window(r.hwnd, {static_cast<int>(std::lround(position.x * scale)),
                                static_cast<int>(std::lround(position.y * scale))});
  });
}

Result<> Window::start_dragging() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<> {
    os::POINT at{};
    if (!os::GetCursorPos(&at)) return fail("GetCursorPos: {}", os::last_os_error_text());
    // The page holds the capture of the press that began the drag; the move loop takes it over.
    os::ReleaseCapture();
    // Posted, not sent: the loop runs once this invoke has been answered, and keeps the main loop's
    // work going while the window moves.
    return os_result(os::PostMessageW(r.hwnd, os::WM_NCLBUTTONDOWN, os::HTCAPTION, os::point_to_lparam(at)),
                     "PostMessageW");
  });
}

Result<PhysicalPosition> Window::outer_position() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<PhysicalPosition> {
    os::RECT rect{};
    if (!os::GetWindowRect(r.hwnd, &rect)) return fail("GetWindowRect: {}", os::last_os_error_text());
    return PhysicalPosition{rect.left, rect.top};
  });
}

Result<bool> Window::is_visible() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<bool> { return os::IsWindowVisible(r.hwnd) != 0; });
}

Result<double> Window::scale_factor() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<double> {
    double scale = scale_of(r.hwnd);
    if (scale <= 0) return fail("GetDpiForWindow: {}", os::last_os_error_text());
    return scale;
  });
}

Result<os::HWND> Window::hwnd() const {
  auto record = core_->window(label_);
  if (!record) return fail("window {} not found", label_);
  return record->hwnd;
}

Result<std::optional<MonitorInfo>> Window::current_monitor() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<std::optional<MonitorInfo>> {
    os::HMONITOR monitor = os::MonitorFromWindow(r.hwnd, os::MONITOR_DEFAULTTONULL);
    if (!monitor) return std::optional<MonitorInfo>{};
    os::MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!os::GetMonitorInfoW(monitor, &info)) return fail("GetMonitorInfoW: {}", os::last_os_error_text());
    const auto& rect = info.rcMonitor;
    return std::optional<MonitorInfo>{
        MonitorInfo{scale_of(r.hwnd), {rect.left, rect.top}, rect.right - rect.left, rect.bottom - rect.top}};
  });
}

Result<> Window::set_ignore_cursor_events(bool ignore) const {
  return on_window(core_, label_, [ignore](const WindowRecord& r) -> Result<> {
    auto ex_style = static_cast<os::DWORD>(os::GetWindowLongPtrW(r.hwnd, os::GWL_EXSTYLE));
    ex_style = ignore ? (ex_style | os::WS_EX_TRANSPARENT) : (ex_style & ~os::WS_EX_TRANSPARENT);
    os::SetLastError(0);
    if (!os::SetWindowLongPtrW(r.hwnd, os::GWL_EXSTYLE, static_cast<os::LONG_PTR>(ex_style)) && os::GetLastError() != 0)
      return fail("SetWindowLongPtrW: {}", os::last_os_error_text());
    return {};
  });
}

Result<> Window::set_icon(const Image& image) const {
  return on_window(core_, label_, [&image](const WindowRecord& r) -> Result<> {
    auto icon = create_icon(image);
    if (!icon) return std::unexpected(icon.error());
    // The window shows the icon from now on; Windows does not take it over, so it stays alive.
    os::SendMessageW(r.hwnd, os::WM_SETICON, os::ICON_BIG, reinterpret_cast<os::LPARAM>(*icon));
    os::SendMessageW(r.hwnd, os::WM_SETICON, os::ICON_SMALL, reinterpret_cast<os::LPARAM>(*icon));
    return {};
  });
}

Result<> Window::set_title(std::string_view title) const {
  auto wide = utf8::to_utf16(title);
  return on_window(core_, label_, [&wide](const WindowRecord& r) -> Result<> {
    return os_result(os::SetWindowTextW(r.hwnd, wide.c_str()), "SetWindowTextW");
  });
}

Result<std::string> Window::title() const {
  return on_window(core_, label_, [](const WindowRecord& r) -> Result<std::string> {
    os::SetLastError(0);
    int length = os::GetWindowTextLengthW(r.hwnd);
    if (length == 0 && os::GetLastError() != 0) return fail("GetWindowTextLengthW: {}", os::last_os_error_text());
    std::u16string wide(static_cast<std::size_t>(length) + 1, u'\0');
    int copied = os::GetWindowTextW(r.hwnd, wide.data(), static_cast<int>(wide.size()));
    if (copied == 0 && os::GetLastError() != 0) return fail("GetWindowTextW: {}", os::last_os_error_text());
    wide.resize(static_cast<std::size_t>(copied));
    return utf8::from_utf16_lossy(wide);
  });
}

Result<> Window::set_theme(std::optional<Theme> theme) const {
  return on_window(core_, label_, [this, theme](const WindowRecord& r) -> Result<> { return retheme(*core_, r, theme); });
}

Result<Theme> Window::theme() const {
  auto record = core_->window(label_);
  if (!record) return fail("window {} not found", label_);
  return record->drawn_theme;
}

Result<> Window::with_webview(std::function<void(const WebView&)> work) const {
  auto run = [core = core_, label = label_, work = std::move(work)]() -> Result<> {
    auto record = core->window(label);
    if (!record) return fail("window {} not found", label);
    work(WebView(core, record->hwnd));
    return {};
  };
  App app(core_);
  if (app.on_main_thread()) return run();
  if (!core_->window(label_)) return fail("window {} not found", label_);
  return app.post([run = std::move(run)](bool ready) mutable {
    if (ready) (void)run();
  });
}

Result<WebViewSettings> Window::web_view_settings() const {
  auto record = core_->window(label_);
  if (!record) return fail("window {} not found", label_);
  return record->web_view;
}

}  // namespace quorbin::host
