#pragma once
// The tray icon: an image, a tooltip and a menu of items with ids. Clicks on the icon and chosen
// menu items reach the program's handlers on the main thread. A right click opens the menu, and
// so does a left click when `menu_on_left_click` is set. The icon lives in a hidden window of
// the main thread that may take the foreground, as a tray menu needs to close on a click
// elsewhere.
#include <functional>
#include <string>
#include <vector>

#include "host/app.hpp"

namespace quorbin::host {

enum class TrayButton { Left, Right };
enum class TrayButtonState { Down, Up };

struct TrayIconEvent {
  TrayButton button = TrayButton::Left;
  TrayButtonState state = TrayButtonState::Up;
  PhysicalPosition position;
};

struct TrayMenuItem {
  std::string id;
  std::string text;
};

using TrayIconHandler = std::function<void(const App&, const TrayIconEvent&)>;
// The chosen item's id.
using TrayMenuHandler = std::function<void(const App&, const std::string&)>;

struct TrayOptions {
  // The program's name for its icon, "main-tray"; the notification area's own number for it stays
  // inside the plugin.
  std::string id;
  Image icon;
  std::string tooltip;
  std::vector<TrayMenuItem> menu;
  bool menu_on_left_click = false;
  TrayIconHandler on_icon_event;
  TrayMenuHandler on_menu_event;
};

class TrayPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "tray"; }
  Result<> start(const App& app) override;
  void stop() override;

  // Once, from any thread; the icon is added on the main thread.
  Result<> build(TrayOptions options);

  // The hidden window's procedure, for its window class.
  os::LRESULT on_message(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam);

 private:
  Result<> add_icon();
  void on_icon_message(os::UINT event, os::WPARAM wparam);
  void show_menu(PhysicalPosition at);

  std::optional<App> app_;  // only while running: the plugin belongs to the application
  os::HWND window_ = nullptr;
  os::HMENU menu_ = nullptr;
  os::HICON icon_ = nullptr;
  bool added_ = false;
  TrayOptions options_;
};

}  // namespace quorbin::host
