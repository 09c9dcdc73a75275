#include "os/sim/applications.hpp"

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>

#include "os/sim/blocks.hpp"
#include "os/sim/gdi_internal.hpp"
#include "os/sim/keyboard.hpp"
#include "os/sim/queue.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {

struct Application {
  AppOptions options;
  App app;
  std::thread thread;
  std::mutex mutex;  // guards what the application recorded: pastes, text, renders
  std::vector<Paste> pastes;
  std::u16string text;
  int renders = 0;
  std::map<UINT, std::vector<BYTE>> delayed;  // its own thread only
};

namespace {

constexpr UINT kRun = WM_APP + 0x3A00;
constexpr WCHAR kClass[] = u"QuorbinSimApplication";

Application* application_of(HWND hwnd) {
  return reinterpret_cast<Application*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void record(Application& app, Paste paste) {
  std::lock_guard lock(app.mutex);
  if (paste.format == CF_UNICODETEXT) {
    // Up to the first NUL, copied once: a pasted text may be megabytes.
    const std::size_t at = app.text.size();
    app.text.resize(at + paste.bytes.size() / 2);
    std::memcpy(app.text.data() + at, paste.bytes.data(), (app.text.size() - at) * 2);
    app.text.resize(std::min(app.text.size(), app.text.find(u'\0', at)));
  }
  app.pastes.push_back(std::move(paste));
}

// As an editor pastes: the first of its formats that is there, whatever that one gives.
void paste(Application& app, HWND hwnd) {
  Paste p;
  p.opened = OpenClipboard(hwnd);
  if (p.opened) {
    for (UINT format : app.options.paste_formats) {
      if (!IsClipboardFormatAvailable(format)) continue;
      HANDLE data = GetClipboardData(format);
      if (auto bytes = data ? clip_bytes(format, data) : std::nullopt) {
        p.format = format;
        p.bytes = std::move(*bytes);
      }
      break;
    }
    CloseClipboard();
  }
  record(app, std::move(p));
}

void render(Application& app, UINT format) {
  {
    std::lock_guard lock(app.mutex);
    ++app.renders;
  }
  auto it = app.delayed.find(format);
  if (it == app.delayed.end()) return;
  if (SetClipboardData(format, clip_handle(format, it->second))) app.delayed.erase(it);
}

void render_all(Application& app, HWND hwnd) {
  if (!OpenClipboard(hwnd)) return;
  if (GetClipboardOwner() == hwnd)
    for (const auto& [format, bytes] : app.delayed) SetClipboardData(format, clip_handle(format, bytes));
  app.delayed.clear();
  CloseClipboard();
}

void type_character(Application& app, WPARAM character) {
  if (character < 0x20 && character != u'\r' && character != u'\t') return;
  std::lock_guard lock(app.mutex);
  app.text += static_cast<char16_t>(character);
}

LRESULT app_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
  Application* app = application_of(hwnd);
  if (!app) return DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case kRun: (*reinterpret_cast<const std::function<void(HWND)>*>(lparam))(hwnd); return 0;
    case WM_KEYDOWN:
      if (wparam == 'V' && calling_thread_key_down(VK_CONTROL)) paste(*app, hwnd);
      return 0;
    case WM_CHAR: type_character(*app, wparam); return 0;
    case WM_RENDERFORMAT: render(*app, static_cast<UINT>(wparam)); return 0;
    case WM_RENDERALLFORMATS: render_all(*app, hwnd); return 0;
    case WM_DESTROYCLIPBOARD: app->delayed.clear(); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

void run_application(Application* app, std::promise<void>* ready) {
  {
    World& w = world();
    std::lock_guard lock(w.mutex);
    assign_calling_thread(w, app->app.pid);
    app->app.thread = self(w).id;
  }
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = app_proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kClass;
  RegisterClassExW(&wc);
  const RECT& r = app->options.rect;
  std::u16string title = utf8::to_utf16(app->options.title);
  app->app.hwnd = CreateWindowExW(0, kClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, r.left, r.top,
                                  r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, app);
  ready->set_value();
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace

HANDLE clip_handle(UINT format, std::span<const BYTE> bytes) {
  return format == CF_BITMAP ? static_cast<HANDLE>(bitmap_from_packed_dib(bytes)) : new_block(bytes);
}

std::optional<std::vector<BYTE>> clip_bytes(UINT format, HANDLE handle) {
  if (format != CF_BITMAP) return read_block(handle);
  auto packed = packed_dib_from_bitmap(static_cast<HBITMAP>(handle), DibHeader::Info);
  return packed ? std::optional(std::move(*packed)) : std::nullopt;
}

std::u16string image_path(std::string_view image_name) {
  std::string name(image_name);
  if (name.find('\\') != std::string::npos) return utf8::to_utf16(name);
  std::string stem = name.substr(0, name.rfind('.'));
  return utf8::to_utf16("C:\\Program Files\\" + stem + "\\" + name);
}

std::shared_ptr<Application> start_application(const AppOptions& options) {
  auto app = std::make_shared<Application>();
  app->options = options;
  {
    World& w = world();
    std::lock_guard lock(w.mutex);
    app->app.pid = new_process(w, image_path(options.image_name));
    w.processes[app->app.pid].protected_process = options.protected_process;
  }
  std::promise<void> ready;
  auto started = ready.get_future();
  app->thread = std::thread(run_application, app.get(), &ready);
  started.wait();
  return app;
}

void stop_application(const std::shared_ptr<Application>& app) {
  run_on(*app, [](HWND hwnd) { DestroyWindow(hwnd); });
  app->thread.join();
}

App app_of(const Application& app) { return app.app; }

void run_on(Application& app, const std::function<void(HWND)>& work) {
  send_message(app.app.hwnd, kRun, 0, reinterpret_cast<LPARAM>(&work));
}

void announce_delayed(Application& app, UINT format, std::vector<BYTE> bytes) {
  app.delayed[format] = std::move(bytes);
}

std::vector<Paste> pastes_of(Application& app, std::size_t from) {
  std::lock_guard lock(app.mutex);
  if (from >= app.pastes.size()) return {};
  return {app.pastes.begin() + static_cast<std::ptrdiff_t>(from), app.pastes.end()};
}

std::size_t paste_count_of(Application& app) {
  std::lock_guard lock(app.mutex);
  return app.pastes.size();
}

std::u16string text_of(Application& app) {
  std::lock_guard lock(app.mutex);
  return app.text;
}

int render_requests_of(Application& app) {
  std::lock_guard lock(app.mutex);
  return app.renders;
}

}  // namespace quorbin::os::sim
