#pragma once
// The application's shared inside, behind every App and Window handle.
//
// Lock: `windows_mutex` guards `windows` only; no os call and no callback runs under it.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/builder.hpp"
#include "host/capability.hpp"
#include "host/main_queue.hpp"
#include "host/web_view.hpp"
#include "host/window_theme.hpp"

namespace quorbin::host {

struct WindowRecord {
  WindowDefinition definition;
  os::HWND hwnd = nullptr;
  bool focused = false;
  // The theme the page fixed; none follows the system's.
  std::optional<Theme> fixed_theme;
  Theme drawn_theme = Theme::Light;
  WebViewSettings web_view;
};

class AppCore : public std::enable_shared_from_this<AppCore> {
 public:
  AppCore(AppContext context, std::vector<std::unique_ptr<Plugin>> plugins, SetupStep setup,
          WindowEventListener listener, InvokeHandler handler);

  std::optional<WindowRecord> window(std::string_view label) const;
  std::optional<WindowRecord> window(os::HWND hwnd) const;
  std::vector<std::string> labels() const;
  // False when the label is taken.
  bool add_window(WindowRecord record);
  void remove_window(os::HWND hwnd);
  // Records the focus; true when it changed.
  bool set_focused(os::HWND hwnd, bool focused);
  // Records the window's themes; false when the window is gone.
  bool set_themes(os::HWND hwnd, std::optional<Theme> fixed, Theme drawn);
  // False when the window is gone.
  bool set_web_view_settings(os::HWND hwnd, WebViewSettings settings);

  const AppContext context;
  const CapabilityCheck capability;
  ManagedState state;
  PageConnections pages;
  MainQueue queue;
  std::vector<std::unique_ptr<Plugin>> plugins;
  SetupStep setup;
  const WindowEventListener listener;
  const InvokeHandler handler;

  std::atomic<bool> stopped{false};
  // The first exit asked for decides the exit code; later ones change nothing.
  std::atomic<bool> exit_requested{false};
  std::atomic<bool> fail_next_emit{false};
  std::atomic<std::thread::id> main_thread{};

 private:
  mutable std::mutex windows_mutex_;
  std::vector<WindowRecord> windows_;
};

// The core whose loop runs on this thread; null elsewhere. Window procedures find it here.
AppCore* running_core();
void set_running_core(AppCore* core);

}  // namespace quorbin::host
