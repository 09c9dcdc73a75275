#include "queue_paste/queue_window.hpp"

#include <mutex>
#include <thread>

#include "host/runtime/guard.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "queue_paste/queue_render.hpp"
#include "util/clock.hpp"
#include "util/log.hpp"

namespace quorbin::queue_paste {
namespace {

constexpr std::string_view kQueueWindowTarget = "quorbin_lib::queue_paste";
constexpr os::WCHAR kClassName[] = u"QuorbinQueueWnd";

// The window procedure runs on its window's thread only, so the queue thread keeps its session
// and its own emptying of the clipboard in thread-local cells: a second queue thread that runs
// while an old one retires has cells of its own.
thread_local SessionToken t_session = 0;
thread_local bool t_own_empty_clipboard = false;

bool key_down(int vk) { return (os::GetAsyncKeyState(vk) & 0x8000) != 0; }

os::DWORD process_of(os::HWND window) {
  os::DWORD pid = 0;
  if (window) os::GetWindowThreadProcessId(window, &pid);
  return pid;
}

// A paste is the user's Ctrl+V (or Shift+Insert) into the application in front; other readers
// (clipboard viewers, background programs) get nothing and the item stays.
bool render_allowed(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam, os::LRESULT& answer) {
  const bool ctrl = key_down(os::VK_CONTROL);
  const bool shift = key_down(os::VK_SHIFT);
  const os::DWORD requester = process_of(os::GetOpenClipboardWindow());
  const os::DWORD foreground = process_of(os::GetForegroundWindow());
  if ((ctrl || shift) && (requester == 0 || (foreground != 0 && requester == foreground))) return true;
  log::info(kQueueWindowTarget, "queue_paste: refusing render (ctrl={} shift={} req_pid={} fg_pid={})", ctrl, shift, requester,
            foreground);
  answer = os::DefWindowProcW(hwnd, message, wparam, lparam);
  return false;
}

os::LRESULT on_render_format(os::HWND hwnd, os::WPARAM wparam, os::LPARAM lparam) {
  os::LRESULT answer = 0;
  if (!render_allowed(hwnd, os::WM_RENDERFORMAT, wparam, lparam, answer)) return answer;
  const auto format = static_cast<os::UINT>(wparam);
  std::optional<models::ContentType> head_type;
  auto taken = take_head(t_session, format, head_type);
  if (!taken) {
    if (head_type)
      log::debug(kQueueWindowTarget, "queue_paste: format {} requested but front is {} — ignoring (likely sniffer)", format,
                 models::content_type_name(*head_type));
    return os::DefWindowProcW(hwnd, os::WM_RENDERFORMAT, wparam, lparam);
  }
  const QueuedItem& item = taken->item;
  const bool ok = format == os::CF_DIB ? render_queue_image(item.data) : render_queue_text(item.content_type, item.data);
  log::info(kQueueWindowTarget, "queue_paste: rendered item {}/{} ({}) ok={}", taken->position, taken->total,
            models::content_type_name(item.content_type), ok);
  os::SetTimer(hwnd, QUEUE_IDLE_TIMER, QUEUE_IDLE_TIMEOUT_MS, nullptr);
  // The requester still holds the clipboard open: the next item is announced once it is done.
  post_queue_message(hwnd, items_left(t_session) ? QUEUE_REARM_MESSAGE : QUEUE_STOP_MESSAGE);
  return 0;
}

os::LRESULT on_destroy_clipboard() {
  if (t_own_empty_clipboard) {
    log::debug(kQueueWindowTarget, "queue_paste: own EmptyClipboard — ignoring WM_DESTROYCLIPBOARD");
  } else {
    log::debug(kQueueWindowTarget, "queue_paste: clipboard ownership lost — exiting");
    os::PostQuitMessage(0);
  }
  return 0;
}

bool open_as_owner(os::HWND hwnd) {
  const util::SteadyTime give_up = util::clock().now_steady() + QUEUE_ARM_PATIENCE;
  while (!os::OpenClipboard(hwnd)) {
    if (util::clock().now_steady() >= give_up) return false;
    util::clock().sleep_for(QUEUE_ARM_RETRY_PAUSE);
  }
  return true;
}

void run_message_loop() {
  os::MSG message{};
  while (true) {
    os::BOOL got = os::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return;
    if (got == -1) {
      log::warn(kQueueWindowTarget, "queue_paste: GetMessageW returned -1, aborting loop");
      return;
    }
    os::TranslateMessage(&message);
    os::DispatchMessageW(&message);
  }
}

// A new queue thread finds the class of a retiring one still registered and uses it, while the
// retiring thread unregisters it on its way out. The class lock keeps that unregistering out of
// the span between the registration and the window that then holds the class (a class with a
// window cannot be unregistered). It is a leaf lock: nothing else is taken while it is held.
std::mutex& class_lock() {
  static std::mutex lock;
  return lock;
}

void unregister_queue_class(os::HINSTANCE instance) {
  std::lock_guard lock(class_lock());
  os::UnregisterClassW(kClassName, instance);
}

os::HWND create_queue_window(os::HINSTANCE instance) {
  std::lock_guard lock(class_lock());
  os::WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = queue_paste_wnd_proc;
  window_class.hInstance = instance;
  window_class.lpszClassName = kClassName;
  // A class still registered by an earlier queue thread serves as well.
  os::RegisterClassExW(&window_class);
  return os::CreateWindowExW(0, kClassName, nullptr, 0, 0, 0, 0, 0, os::HWND_MESSAGE, nullptr, instance, nullptr);
}

}  // namespace

void start_queue_thread(SessionToken token) {
  try {
    std::thread([token] {
      (void)host::runtime::run_guarded("thread queue_paste", [token] { queue_paste_thread(token); });
    }).detach();
  } catch (const std::system_error& error) {
    log::warn(kQueueWindowTarget, "queue_paste: thread start failed: {}", error.what());
    end_queue_session(token);
  }
}

void queue_paste_thread(SessionToken token) {
  t_session = token;
  os::HINSTANCE instance = os::GetModuleHandleW(nullptr);
  if (!instance) {
    log::warn(kQueueWindowTarget, "queue_paste: GetModuleHandleW failed: {}", os::last_os_error_text());
    end_queue_session(token);
    return;
  }
  os::HWND hwnd = create_queue_window(instance);
  if (!hwnd) {
    log::warn(kQueueWindowTarget, "queue_paste: CreateWindowExW failed: {}", os::last_os_error_text());
    unregister_queue_class(instance);
    end_queue_session(token);
    return;
  }
  attach_session_window(token, hwnd);
  if (!arm_queue_clipboard(hwnd)) {
    log::warn(kQueueWindowTarget, "queue_paste: failed to arm clipboard");
    os::DestroyWindow(hwnd);
    unregister_queue_class(instance);
    end_queue_session(token);
    return;
  }
  log::debug(kQueueWindowTarget, "queue_paste: clipboard armed, message loop running");
  os::SetTimer(hwnd, QUEUE_IDLE_TIMER, QUEUE_IDLE_TIMEOUT_MS, nullptr);
  run_message_loop();
  os::DestroyWindow(hwnd);
  unregister_queue_class(instance);
  end_queue_session(token);
  log::debug(kQueueWindowTarget, "queue_paste: session exit");
}

bool arm_queue_clipboard(os::HWND hwnd) {
  auto format = head_format(t_session);
  if (!format) {
    log::warn(kQueueWindowTarget, "queue_paste: no renderable next item — skipping re-arm");
    return false;
  }
  if (!open_as_owner(hwnd)) return false;
  t_own_empty_clipboard = true;
  os::EmptyClipboard();
  os::SetClipboardData(*format, nullptr);
  os::CloseClipboard();
  t_own_empty_clipboard = false;
  log::debug(kQueueWindowTarget, "queue_paste: armed clipboard with format {}", *format);
  return true;
}

os::LRESULT queue_paste_wnd_proc(os::HWND hwnd, os::UINT message, os::WPARAM wparam, os::LPARAM lparam) {
  switch (message) {
    case os::WM_RENDERFORMAT: return on_render_format(hwnd, wparam, lparam);
    case QUEUE_REARM_MESSAGE: (void)arm_queue_clipboard(hwnd); return 0;
    case QUEUE_STOP_MESSAGE: os::PostQuitMessage(0); return 0;
    case os::WM_DESTROYCLIPBOARD: return on_destroy_clipboard();
    case os::WM_TIMER:
      if (wparam == QUEUE_IDLE_TIMER) {
        log::debug(kQueueWindowTarget, "queue_paste: idle timeout");
        os::KillTimer(hwnd, QUEUE_IDLE_TIMER);
        os::PostQuitMessage(0);
      }
      return 0;
    default: return os::DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

void post_queue_message(os::HWND hwnd, os::UINT message) { os::PostMessageW(hwnd, message, 0, 0); }

}  // namespace quorbin::queue_paste
