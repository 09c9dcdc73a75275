#include "host/os_window.hpp"

#include <cmath>

#include "host/app_core.hpp"
#include "host/loop_messages.hpp"
#include "host/theme_change.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

constexpr os::WCHAR kWindowClass[] = u"QuorbinHostWindow";
constexpr os::WCHAR kLoopClass[] = u"QuorbinHostLoop";
constexpr std::string_view kOsWindowTarget = "quorbin_lib::host::window";

void deliver(AppCore& core, os::HWND hwnd, WindowEvent& event) {
  auto record = core.window(hwnd);
  if (!record || !core.listener) return;
  core.listener(Window(core.shared_from_this(), record->definition.label), event);
}

void focus_changed(AppCore& core, os::HWND hwnd, bool gained) {
  if (!core.set_focused(hwnd, gained)) return;
  auto event = WindowEvent::focused(gained);
  deliver(core, hwnd, event);
}

// A window that follows the system's theme follows its change.
void system_theme_changed(AppCore& core, os::HWND hwnd) {
  auto record = core.window(hwnd);
  if (!record || record->fixed_theme) return;
  if (auto redrawn = retheme(core, *record, std::nullopt); !redrawn)
    log::warn(kOsWindowTarget, "window {} keeps its theme: {}", record->definition.label, redrawn.error().message);
}

os::LRESULT window_proc(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam) {
  AppCore* core = running_core();
  if (!core) return os::DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case os::WM_CLOSE: {
      auto event = WindowEvent::close_requested();
      deliver(*core, hwnd, event);
      if (!event.close_prevented()) os::DestroyWindow(hwnd);
      return 0;
    }
    case os::WM_ACTIVATE: focus_changed(*core, hwnd, wparam != os::WA_INACTIVE); return 0;
    case os::WM_SETFOCUS: focus_changed(*core, hwnd, true); return 0;
    case os::WM_KILLFOCUS: focus_changed(*core, hwnd, false); return 0;
    case os::WM_SETTINGCHANGE:
      if (is_theme_change(lparam)) system_theme_changed(*core, hwnd);
      return os::DefWindowProcW(hwnd, message, wparam, lparam);
    case os::WM_DESTROY: {
      auto event = WindowEvent::destroyed();
      deliver(*core, hwnd, event);
      core->remove_window(hwnd);
      return 0;
    }
    default: return os::DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

os::LRESULT loop_proc(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam) {
  AppCore* core = running_core();
  if (core && message == kWakeMessage) {
    core->queue.drain();
    return 0;
  }
  return os::DefWindowProcW(hwnd, message, wparam, lparam);
}

Result<> register_class(const os::WCHAR* name, os::WNDPROC proc) {
  os::WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = name;
  if (os::RegisterClassExW(&wc) || os::GetLastError() == os::ERROR_CLASS_ALREADY_EXISTS) return {};
  return fail("RegisterClassExW: {}", os::last_os_error_text());
}

int scaled(double logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

}  // namespace

WindowStyles window_styles(const WindowDefinition& definition) {
  WindowStyles styles;
  if (definition.decorations) {
    styles.style = os::WS_OVERLAPPEDWINDOW;
    if (!definition.resizable) styles.style &= ~(os::WS_THICKFRAME | os::WS_MAXIMIZEBOX);
  } else {
    styles.style = os::WS_POPUP | os::WS_MINIMIZEBOX | os::WS_SYSMENU;
    if (definition.resizable) styles.style |= os::WS_THICKFRAME | os::WS_MAXIMIZEBOX;
  }
  if (definition.always_on_top) styles.ex_style |= os::WS_EX_TOPMOST;
  styles.ex_style |= definition.skip_taskbar ? os::WS_EX_TOOLWINDOW : os::WS_EX_APPWINDOW;
  if (definition.transparent) styles.ex_style |= os::WS_EX_LAYERED;
  if (!definition.focus) styles.ex_style |= os::WS_EX_NOACTIVATE;
  return styles;
}

Result<os::HWND> create_os_window(const WindowDefinition& definition) {
  if (auto registered = register_class(kWindowClass, window_proc); !registered) return std::unexpected(registered.error());
  auto styles = window_styles(definition);
  auto title = utf8::to_utf16(definition.title);
  os::HWND hwnd = os::CreateWindowExW(styles.ex_style, kWindowClass, title.c_str(), styles.style, 0, 0,
                                      scaled(definition.inner_size.width, 1.0), scaled(definition.inner_size.height, 1.0),
                                      nullptr, nullptr, os::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return fail("CreateWindowExW: {}", os::last_os_error_text());
  // The monitor is known only once the window exists: size and place it in its pixels now.
  double scale = os::GetDpiForWindow(hwnd) / double{os::USER_DEFAULT_SCREEN_DPI};
  int width = scaled(definition.inner_size.width, scale);
  int height = scaled(definition.inner_size.height, scale);
  int x = 0;
  int y = 0;
  if (definition.position) {
    x = scaled(definition.position->first, scale);
    y = scaled(definition.position->second, scale);
  } else if (definition.centered) {
    os::MONITORINFO info{};
    info.cbSize = sizeof info;
    if (os::GetMonitorInfoW(os::MonitorFromWindow(hwnd, os::MONITOR_DEFAULTTOPRIMARY), &info)) {
      x = (info.rcWork.left + info.rcWork.right - width) / 2;
      y = (info.rcWork.top + info.rcWork.bottom - height) / 2;
    }
  }
  os::SetWindowPos(hwnd, nullptr, x, y, width, height, os::SWP_NOZORDER | os::SWP_NOACTIVATE);
  return hwnd;
}

Result<os::HWND> create_loop_window() {
  if (auto registered = register_class(kLoopClass, loop_proc); !registered) return std::unexpected(registered.error());
  os::HWND hwnd = os::CreateWindowExW(0, kLoopClass, u"", 0, 0, 0, 0, 0, os::HWND_MESSAGE, nullptr,
                                      os::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return fail("CreateWindowExW: {}", os::last_os_error_text());
  return hwnd;
}

}  // namespace quorbin::host
