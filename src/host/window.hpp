#pragma once
// A window of the application, named by its label. Copyable and usable from any thread: an
// operation asked on another thread runs on the main thread while the caller waits. Every
// operation fails once the window is gone.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "host/context.hpp"
#include "host/web_view.hpp"
#include "host/window_theme.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::host {

class AppCore;

struct PhysicalPosition {
  int x = 0;
  int y = 0;
  bool operator==(const PhysicalPosition&) const = default;
};

// A position in the window's logical pixels: physical pixels divided by its scale factor.
struct LogicalPosition {
  double x = 0;
  double y = 0;
};

struct MonitorInfo {
  double scale_factor = 1.0;
  PhysicalPosition position;
  int width = 0;
  int height = 0;
};

class Window {
 public:
  Window(std::shared_ptr<AppCore> core, std::string label) : core_(std::move(core)), label_(std::move(label)) {}

  const std::string& label() const { return label_; }
  // The page address the window loads.
  Result<std::string> url() const;

  Result<> show() const;
  Result<> hide() const;
  // A close request: the window-event listener may prevent it.
  Result<> close() const;
  Result<> unminimize() const;
  Result<> set_focus() const;
  Result<> set_size(LogicalSize size) const;
  Result<> set_position(PhysicalPosition position) const;
  // Scaled by the window's own scale factor, as set_size is; what pages send.
  Result<> set_logical_position(LogicalPosition position) const;
  // Hands the window to the system's move loop, as a press on its caption would: it follows the
  // cursor while the left button stays down. Returns at once; the move runs on the main thread.
  Result<> start_dragging() const;
  Result<PhysicalPosition> outer_position() const;
  Result<bool> is_visible() const;
  Result<double> scale_factor() const;
  Result<os::HWND> hwnd() const;
  // The monitor the window is on; none when it is on none.
  Result<std::optional<MonitorInfo>> current_monitor() const;
  Result<> set_ignore_cursor_events(bool ignore) const;
  // The title bar's and the taskbar's icon.
  Result<> set_icon(const Image& image) const;
  Result<> set_title(std::string_view title) const;
  Result<std::string> title() const;
  // Fixes the window's theme; none follows the system's from now on.
  Result<> set_theme(std::optional<Theme> theme) const;
  // The theme the window is drawn in.
  Result<Theme> theme() const;
  // Runs `work` with the window's web view on the main thread: at once when called there,
  // otherwise queued to the loop without waiting. Fails when the window is gone or the loop has
  // ended; a window that goes before the queued work runs skips it.
  Result<> with_webview(std::function<void(const WebView&)> work) const;
  // The web view's settings, from any thread and without the main thread's help.
  Result<WebViewSettings> web_view_settings() const;

 private:
  std::shared_ptr<AppCore> core_;
  std::string label_;
};

}  // namespace quorbin::host
