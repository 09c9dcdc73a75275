#include "host/tray_plugin.hpp"

#include <algorithm>

#include "host/icon.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

constexpr os::WCHAR kTrayClass[] = u"QuorbinTrayWindow";
constexpr os::UINT kTrayCallback = os::WM_APP + 2;
// The icon's number within the plugin's window: the window has one icon.
constexpr os::UINT kIconNumber = 1;

// Only the main thread's loop touches the plugin's window; one tray per process.
TrayPlugin* tray_of_thread = nullptr;

os::LRESULT tray_proc(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam) {
  if (tray_of_thread) return tray_of_thread->on_message(hwnd, message, wparam, lparam);
  return os::DefWindowProcW(hwnd, message, wparam, lparam);
}

Result<os::HWND> create_tray_window() {
  os::WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = tray_proc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = kTrayClass;
  if (!os::RegisterClassExW(&wc) && os::GetLastError() != os::ERROR_CLASS_ALREADY_EXISTS)
    return fail("RegisterClassExW: {}", os::last_os_error_text());
  os::HWND hwnd = os::CreateWindowExW(os::WS_EX_TOOLWINDOW, kTrayClass, u"", os::WS_POPUP, 0, 0, 0, 0, nullptr,
                                      nullptr, os::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return fail("CreateWindowExW: {}", os::last_os_error_text());
  return hwnd;
}

// Menu command ids are the items' positions from 1: 0 is TrackPopupMenu's "nothing chosen".
Result<os::HMENU> create_menu(const std::vector<TrayMenuItem>& items) {
  os::HMENU menu = os::CreatePopupMenu();
  if (!menu) return fail("CreatePopupMenu: {}", os::last_os_error_text());
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto text = utf8::to_utf16(items[i].text);
    if (!os::AppendMenuW(menu, os::MF_STRING | os::MF_ENABLED, i + 1, text.c_str())) {
      auto error = os::last_os_error_text();
      os::DestroyMenu(menu);
      return fail("AppendMenuW for {}: {}", items[i].id, error);
    }
  }
  return menu;
}

std::int16_t signed_word(std::uintptr_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

}  // namespace

Result<> TrayPlugin::start(const App& app) {
  auto window = create_tray_window();
  if (!window) return std::unexpected(window.error());
  window_ = *window;
  app_.emplace(app);
  tray_of_thread = this;
  return {};
}

void TrayPlugin::stop() {
  if (added_) {
    os::NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = kIconNumber;
    os::Shell_NotifyIconW(os::NIM_DELETE, &data);
  }
  if (menu_) os::DestroyMenu(menu_);
  if (icon_) os::DestroyIcon(icon_);
  if (window_) os::DestroyWindow(window_);
  tray_of_thread = nullptr;
  app_.reset();
}

Result<> TrayPlugin::build(TrayOptions options) {
  if (!app_) return fail("the tray plugin has not started");
  auto built = app_->run_on_main([&]() -> Result<> {
    if (added_) return fail("the tray icon {} exists already", options_.id);
    options_ = std::move(options);
    return add_icon();
  });
  if (!built) return std::unexpected(built.error());
  return *built;
}

Result<> TrayPlugin::add_icon() {
  auto menu = create_menu(options_.menu);
  if (!menu) return std::unexpected(menu.error());
  menu_ = *menu;
  auto icon = create_icon(options_.icon);
  if (!icon) return std::unexpected(icon.error());
  icon_ = *icon;
  os::NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window_;
  data.uID = kIconNumber;
  data.uFlags = os::NIF_MESSAGE | os::NIF_ICON | os::NIF_TIP;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = icon_;
  auto tip = utf8::to_utf16(options_.tooltip);
  std::copy_n(tip.begin(), std::min(tip.size(), std::size(data.szTip) - 1), data.szTip);
  if (!os::Shell_NotifyIconW(os::NIM_ADD, &data)) return fail("Shell_NotifyIconW(NIM_ADD) failed for {}", options_.id);
  added_ = true;
  data.uVersion = os::NOTIFYICON_VERSION_4;
  if (!os::Shell_NotifyIconW(os::NIM_SETVERSION, &data))
    return fail("Shell_NotifyIconW(NIM_SETVERSION) failed for {}", options_.id);
  return {};
}

os::LRESULT TrayPlugin::on_message(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam) {
  if (hwnd != window_ || message != kTrayCallback || !app_)
    return os::DefWindowProcW(hwnd, message, wparam, lparam);
  // Version 4: the event in lParam's low word, the click's screen position in wParam.
  on_icon_message(static_cast<os::UINT>(lparam & 0xFFFF), wparam);
  return 0;
}

void TrayPlugin::on_icon_message(os::UINT event, os::WPARAM wparam) {
  PhysicalPosition at{signed_word(wparam), signed_word(wparam >> 16)};
  auto report = [&](TrayButton button, TrayButtonState state) {
    if (options_.on_icon_event) options_.on_icon_event(*app_, TrayIconEvent{button, state, at});
  };
  switch (event) {
    case os::WM_LBUTTONDOWN: return report(TrayButton::Left, TrayButtonState::Down);
    case os::WM_LBUTTONUP: return report(TrayButton::Left, TrayButtonState::Up);
    case os::WM_RBUTTONDOWN: return report(TrayButton::Right, TrayButtonState::Down);
    case os::WM_RBUTTONUP: return report(TrayButton::Right, TrayButtonState::Up);
    case os::WM_CONTEXTMENU: return show_menu(at);
    case os::NIN_SELECT:
    case os::NIN_KEYSELECT:
      if (options_.menu_on_left_click) show_menu(at);
      return;
    default: return;
  }
}

void TrayPlugin::show_menu(PhysicalPosition at) {
  if (!menu_) return;
  // Without the foreground the menu would not close when the user clicks elsewhere.
  os::SetForegroundWindow(window_);
  auto chosen = static_cast<std::size_t>(
      os::TrackPopupMenu(menu_, os::TPM_RETURNCMD | os::TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
  if (chosen == 0 || chosen > options_.menu.size() || !options_.on_menu_event) return;
  options_.on_menu_event(*app_, options_.menu[chosen - 1].id);
}

}  // namespace quorbin::host
