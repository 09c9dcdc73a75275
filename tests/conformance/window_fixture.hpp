#pragma once
// Helpers for tests that act as a Windows program: a window class of their own, windows, and a
// second thread that pumps messages like any GUI thread.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "os/win32.hpp"

namespace quorbin::os::testing {

inline constexpr WCHAR kTestClass[] = u"QuorbinTestWindow";

// The procedure that test windows use: a test may route the messages of its thread's windows to
// its own function.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// One handler per thread. Not a thread_local: MinGW's runtime frees a thread's emulated TLS
// before it runs that thread's thread_local destructors, so a std::function kept there is
// destroyed from freed memory when a window thread ends.
class ThreadHandlers {
 public:
  // Sets the calling thread's handler; an empty one (nullptr) clears it.
  ThreadHandlers& operator=(Handler on_message) {
    std::lock_guard lock(mutex_);
    if (on_message)
      by_thread_[std::this_thread::get_id()] = std::make_shared<const Handler>(std::move(on_message));
    else
      by_thread_.erase(std::this_thread::get_id());
    return *this;
  }

  // The calling thread's answer, if it has a handler and that handler answers. The lock is not
  // held while the handler runs: it may create, destroy or send to windows.
  std::optional<LRESULT> operator()(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) const {
    std::shared_ptr<const Handler> on_message;
    {
      std::lock_guard lock(mutex_);
      auto found = by_thread_.find(std::this_thread::get_id());
      if (found == by_thread_.end()) return std::nullopt;
      on_message = found->second;
    }
    return (*on_message)(hwnd, message, wparam, lparam);
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::thread::id, std::shared_ptr<const Handler>> by_thread_;
};
inline ThreadHandlers handler;

inline LRESULT test_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (auto answer = handler(hwnd, message, wparam, lparam)) return *answer;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

inline void register_test_class() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = test_proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kTestClass;
  RegisterClassExW(&wc);  // a second registration in the same process fails, which is fine
}

inline HWND make_window(DWORD style = WS_OVERLAPPEDWINDOW, DWORD ex_style = 0, HWND parent = nullptr) {
  register_test_class();
  return CreateWindowExW(ex_style, kTestClass, u"test", style, 100, 100, 400, 300, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

inline HWND make_message_window() { return make_window(0, 0, HWND_MESSAGE); }

// A thread with a window and a message loop; `on_message` runs on that thread for each message
// its window receives. The loop ends when the thread gets WM_QUIT.
class WindowThread {
 public:
  explicit WindowThread(Handler on_message = {}, DWORD style = WS_OVERLAPPEDWINDOW) {
    std::promise<std::pair<HWND, DWORD>> ready;
    auto started = ready.get_future();
    thread_ = std::thread([this, on_message, style, &ready] {
      handler = on_message;
      HWND hwnd = make_window(style);
      ready.set_value({hwnd, GetCurrentThreadId()});
      MSG msg;
      while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      DestroyWindow(hwnd);
      handler = nullptr;
    });
    std::tie(hwnd_, id_) = started.get();
  }
  ~WindowThread() { stop(); }
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;

  HWND hwnd() const { return hwnd_; }
  DWORD id() const { return id_; }
  void stop() {
    if (!thread_.joinable()) return;
    PostThreadMessageW(id_, WM_QUIT, 0, 0);
    thread_.join();
  }

 private:
  std::thread thread_;
  HWND hwnd_ = nullptr;
  DWORD id_ = 0;
};

}  // namespace quorbin::os::testing
