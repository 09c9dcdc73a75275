#include "os/sim/desktop.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "os/sim/applications.hpp"
#include "os/sim/blocks.hpp"
#include "os/sim/classes.hpp"
#include "os/sim/clipboard_state.hpp"
#include "os/sim/focus.hpp"
#include "os/sim/gdi_objects.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/keyboard.hpp"
#include "os/sim/monitors.hpp"
#include "os/sim/mouse.hpp"
#include "os/sim/queue.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/sim/system_info.hpp"
#include "os/win32.hpp"
#include "util/crash.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

// The applications by window; its own leaf lock, never held while an application works.
struct Registry {
  std::mutex mutex;
  std::map<HWND, std::shared_ptr<Application>> apps;
};

// Never destroyed: applications still running when the process ends keep their threads.
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

std::shared_ptr<Application> application(const App& app) {
  std::lock_guard lock(registry().mutex);
  auto it = registry().apps.find(app.hwnd);
  if (it == registry().apps.end()) crash("sim::Desktop: no such application");
  return it->second;
}

// Waits until the thread the key went to has come back for its next message.
void wait_handled(Lock& lock, World& w, Thread& me, const Delivery& d) {
  if (!d.thread || d.thread == me.id) return;
  await(lock, w, me, [&] {
    Thread* t = thread(w, d.thread);
    return !t || t->handled_seq >= d.seq;
  });
}

Delivery type_key(const Key& key) {
  World& w = world();
  Lock lock(w.mutex);
  Thread& me = self(w);
  Delivery d = feed_key(w, key.vk, key.up, false, 0);
  wait_handled(lock, w, me, d);
  return d;
}

std::vector<Key> chord(std::span<const int> vks) {
  std::vector<Key> keys;
  for (int vk : vks) keys.push_back(Key{vk, false});
  for (auto it = vks.rbegin(); it != vks.rend(); ++it) keys.push_back(Key{*it, true});
  return keys;
}

WindowInfo info_of(World& w, const Window& win) {
  const WindowClass* cls = class_of(w, win);
  Thread* t = thread(w, win.thread);
  return WindowInfo{win.handle,
                    t ? t->pid : 0,
                    win.thread,
                    cls ? utf8::from_utf16_lossy(cls->name) : std::string(),
                    utf8::from_utf16_lossy(win.title),
                    win.style,
                    win.ex_style,
                    win.rect,
                    (win.style & WS_VISIBLE) != 0,
                    win.message_only,
                    win.icon_big,
                    win.icon_small};
}

void reset_clipboard(World& w) {
  Clipboard& cb = w.clipboard;
  for (const ClipFormat& f : cb.formats)
    if (f.data) free_format_data(f.id, f.data);
  cb.formats.clear();
  cb.open_thread = 0;
  cb.open_window = nullptr;
  cb.owner = nullptr;
  cb.rendering = 0;
}

void reset_input(World& w) {
  w.keys.fill(false);
  w.cursor = POINT{};
  w.capture = nullptr;
  w.last_input_pid = 0;
  for (auto& [id, t] : w.threads) t->caret_window = nullptr;
}

}  // namespace

App Desktop::add_application(const AppOptions& options) {
  auto app = start_application(options);
  App handle = app_of(*app);
  {
    std::lock_guard lock(registry().mutex);
    registry().apps[handle.hwnd] = app;
  }
  // The user has just started it: it comes to the front.
  focus(handle.hwnd);
  return handle;
}

void Desktop::close_application(const App& app) {
  auto running = application(app);
  stop_application(running);
  std::lock_guard lock(registry().mutex);
  registry().apps.erase(app.hwnd);
}

bool Desktop::copy(const App& app, const std::vector<ClipData>& formats) {
  auto running = application(app);
  bool opened = false;
  run_on(*running, [&](HWND hwnd) {
    opened = OpenClipboard(hwnd);
    if (!opened) return;
    EmptyClipboard();
    for (const ClipData& data : formats) {
      UINT format = data.format ? data.format : RegisterClipboardFormatW(data.name.c_str());
      if (data.delayed) {
        announce_delayed(*running, format, data.bytes);
        SetClipboardData(format, nullptr);
      } else {
        SetClipboardData(format, clip_handle(format, data.bytes));
      }
    }
    CloseClipboard();
  });
  return opened;
}

bool Desktop::hold_clipboard(const App& app) {
  bool opened = false;
  run_on(*application(app), [&](HWND hwnd) { opened = OpenClipboard(hwnd); });
  return opened;
}

void Desktop::release_clipboard(const App& app) {
  run_on(*application(app), [](HWND) { CloseClipboard(); });
}

bool Desktop::focus(HWND hwnd) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  Window* win = window(w, hwnd);
  if (!win || !(win->style & WS_VISIBLE) || win->message_only) return false;
  // A minimised window is restored by the click on its taskbar button.
  win->style &= ~WS_MINIMIZE;
  set_foreground(w, hwnd);
  w.last_input_pid = pid_of(w, hwnd);
  return true;
}

void Desktop::type(std::span<const Key> keys) {
  for (const Key& key : keys) type_key(key);
}

bool Desktop::type_text(std::string_view ascii) {
  std::vector<Key> keys;
  for (char c : ascii) {
    auto key = key_of(static_cast<char16_t>(static_cast<unsigned char>(c)));
    if (!key) return false;
    std::vector<int> vks;
    if (key->shift) vks.push_back(VK_SHIFT);
    vks.push_back(key->vk);
    auto strokes = chord(vks);
    keys.insert(keys.end(), strokes.begin(), strokes.end());
  }
  type(keys);
  return true;
}

void Desktop::press(std::initializer_list<int> vks) {
  auto keys = chord(std::span<const int>(vks.begin(), vks.size()));
  type(keys);
}

bool Desktop::press_hotkey(UINT modifiers, UINT vk) {
  std::vector<int> vks;
  if (modifiers & MOD_CONTROL) vks.push_back(VK_CONTROL);
  if (modifiers & MOD_ALT) vks.push_back(VK_MENU);
  if (modifiers & MOD_SHIFT) vks.push_back(VK_SHIFT);
  if (modifiers & MOD_WIN) vks.push_back(VK_LWIN);
  vks.push_back(static_cast<int>(vk));
  bool taken = false;
  for (const Key& key : chord(vks)) {
    Delivery d = type_key(key);
    if (!key.up && key.vk == static_cast<int>(vk)) taken = d.hotkey;
  }
  return taken;
}

void Desktop::set_cursor(POINT at) {
  World& w = world();
  Lock lock(w.mutex);
  wait_handled(lock, w, self(w), move_cursor(w, at));
}

void Desktop::mouse_down(MouseButton button) {
  World& w = world();
  Lock lock(w.mutex);
  wait_handled(lock, w, self(w), press_button(w, button, false));
}

void Desktop::mouse_up(MouseButton button) {
  World& w = world();
  Lock lock(w.mutex);
  wait_handled(lock, w, self(w), press_button(w, button, true));
}

void Desktop::set_caret(const App& app, RECT caret) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  if (Thread* t = thread(w, app.thread)) {
    t->caret_window = app.hwnd;
    t->caret = caret;
  }
}

void Desktop::clear_caret(const App& app) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  if (Thread* t = thread(w, app.thread)) t->caret_window = nullptr;
}

void Desktop::set_monitors(const std::vector<MonitorSpec>& monitors) {
  if (monitors.empty()) crash("sim::Desktop::set_monitors: a desktop has at least one monitor");
  World& w = world();
  std::lock_guard lock(w.mutex);
  w.monitors.clear();
  for (const MonitorSpec& m : monitors) sim::add_monitor(w, m.rect, m.work, m.scale);
}

HMONITOR Desktop::add_monitor(const MonitorSpec& monitor) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  return sim::add_monitor(w, monitor.rect, monitor.work, monitor.scale);
}

DWORD Desktop::add_process(std::string_view image_name) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  return new_process(w, image_path(image_name));
}

void Desktop::run_as(DWORD pid) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  if (!w.processes.contains(pid)) crash("sim::Desktop::run_as: no such process");
  assign_calling_thread(w, pid);
}

std::vector<WindowInfo> Desktop::windows() {
  World& w = world();
  std::lock_guard lock(w.mutex);
  std::vector<WindowInfo> out;
  for (HWND hwnd : w.z_order) out.push_back(info_of(w, *window(w, hwnd)));
  for (const auto& [hwnd, win] : w.windows)
    if (win->message_only) out.push_back(info_of(w, *win));
  return out;
}

std::optional<WindowInfo> Desktop::window_info(HWND hwnd) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  Window* win = window(w, hwnd);
  if (!win) return std::nullopt;
  return info_of(w, *win);
}

HRGN Desktop::window_region(HWND hwnd) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  Window* win = window(w, hwnd);
  return win ? win->region : nullptr;
}

std::optional<std::vector<RECT>> Desktop::window_region_rects(HWND hwnd) {
  // The GDI table has a lock of its own, taken after the world's is released.
  auto shape = gdi::find_region(window_region(hwnd));
  if (!shape) return std::nullopt;
  std::vector<RECT> rects;
  for (const auto& band : shape->bands())
    for (const auto& span : band.spans) rects.push_back(RECT{span.left, band.top, span.right, band.bottom});
  return rects;
}

std::optional<std::vector<BYTE>> Desktop::dwm_attribute(HWND hwnd, DWORD attribute) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  Window* win = window(w, hwnd);
  if (!win) return std::nullopt;
  auto it = win->dwm_attributes.find(attribute);
  if (it == win->dwm_attributes.end()) return std::nullopt;
  return it->second;
}

HWND Desktop::foreground() {
  World& w = world();
  std::lock_guard lock(w.mutex);
  return w.foreground;
}

std::vector<Paste> Desktop::pastes(const App& app, std::size_t from) { return pastes_of(*application(app), from); }

std::optional<std::size_t> Desktop::paste_count(const App& app) {
  std::shared_ptr<Application> running;
  {
    std::lock_guard lock(registry().mutex);
    auto it = registry().apps.find(app.hwnd);
    if (it == registry().apps.end()) return std::nullopt;
    running = it->second;
  }
  return paste_count_of(*running);
}

std::u16string Desktop::typed_text(const App& app) { return text_of(*application(app)); }

int Desktop::render_requests(const App& app) { return render_requests_of(*application(app)); }

void Desktop::reset() {
  std::vector<std::shared_ptr<Application>> running;
  {
    std::lock_guard lock(registry().mutex);
    for (auto& [hwnd, app] : registry().apps) running.push_back(app);
    registry().apps.clear();
  }
  for (auto& app : running) stop_application(app);
  {
    World& w = world();
    std::lock_guard lock(w.mutex);
    reset_clipboard(w);
    reset_input(w);
    install_default_monitors(w);
    std::erase_if(w.processes, [&](const auto& entry) {
      return entry.first != w.program_pid && std::none_of(w.threads.begin(), w.threads.end(),
                                                          [&](const auto& t) { return t.second->pid == entry.first; });
    });
  }
  reset_shell_ui();
  reset_system_info();
  clear_journal();
  clear_injected_failures();
}

}  // namespace quorbin::os::sim
