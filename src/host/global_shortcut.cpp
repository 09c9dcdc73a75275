#include "host/global_shortcut.hpp"

#include <algorithm>

#include "os/os_error.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

constexpr os::UINT kReleasePollMs = 20;

Result<Win32HotKey> combination(const HotKey& hotkey) {
  auto win32 = to_win32(hotkey);
  if (!win32) return fail("shortcut {:#x} has no key that can be registered", hotkey.id);
  return *win32;
}

}  // namespace

Result<> GlobalShortcut::start(const App& app) {
  std::lock_guard lock(app_mutex_);
  core_ = app.core();
  return {};
}

std::optional<App> GlobalShortcut::app() const {
  std::lock_guard lock(app_mutex_);
  auto core = core_.lock();
  if (!core) return std::nullopt;
  return App(std::move(core));
}

Result<> GlobalShortcut::register_hotkey(const HotKey& hotkey) {
  auto app = this->app();
  if (!app) return fail("the global-shortcut plugin has not started");
  auto done = app->run_on_main([&]() -> Result<> {
    if (std::ranges::find(registered_, hotkey) != registered_.end())
      return fail("shortcut {:#x} is already registered", hotkey.id);
    auto win32 = combination(hotkey);
    if (!win32) return std::unexpected(win32.error());
    if (!os::RegisterHotKey(nullptr, static_cast<int>(hotkey.id), win32->modifiers | os::MOD_NOREPEAT, win32->vk))
      return fail("RegisterHotKey failed for shortcut {:#x}: {}", hotkey.id, os::last_os_error_text());
    registered_.push_back(hotkey);
    return {};
  });
  if (!done) return std::unexpected(done.error());
  return *done;
}

Result<> GlobalShortcut::unregister_hotkey(const HotKey& hotkey) {
  auto app = this->app();
  if (!app) return fail("the global-shortcut plugin has not started");
  auto done = app->run_on_main([&]() -> Result<> {
    auto it = std::ranges::find(registered_, hotkey);
    if (it == registered_.end()) return fail("shortcut {:#x} is not registered", hotkey.id);
    if (!os::UnregisterHotKey(nullptr, static_cast<int>(hotkey.id)))
      return fail("UnregisterHotKey failed for shortcut {:#x}: {}", hotkey.id, os::last_os_error_text());
    registered_.erase(it);
    return {};
  });
  if (!done) return std::unexpected(done.error());
  return *done;
}

bool GlobalShortcut::is_registered(const HotKey& hotkey) {
  auto app = this->app();
  if (!app) return false;
  bool found = false;
  auto ran = app->run_on_main([&] { found = std::ranges::find(registered_, hotkey) != registered_.end(); });
  return ran && found;
}

bool GlobalShortcut::on_thread_message(const App& app, const os::MSG& message) {
  if (message.message == os::WM_TIMER && timer_ != 0 && message.wParam == timer_) {
    check_release(app);
    return true;
  }
  if (message.message != os::WM_HOTKEY) return false;
  auto it = std::ranges::find(registered_, static_cast<std::uint32_t>(message.wParam), &HotKey::id);
  if (it == registered_.end()) return false;
  HotKey pressed = *it;
  check_release(app);  // a press that follows another reports the earlier release first
  if (handler_) handler_(app, pressed, ShortcutState::Pressed);
  watch_release(pressed, static_cast<os::UINT>((message.lParam >> 16) & 0xFFFF));
  check_release(app);
  return true;
}

void GlobalShortcut::watch_release(const HotKey& hotkey, os::UINT vk) {
  held_ = Held{hotkey, vk};
  if (timer_ == 0) timer_ = os::SetTimer(nullptr, 0, kReleasePollMs, nullptr);
}

void GlobalShortcut::check_release(const App& app) {
  if (!held_ || (os::GetAsyncKeyState(static_cast<int>(held_->vk)) & 0x8000)) return;
  HotKey released = held_->hotkey;
  held_.reset();
  if (timer_ != 0) os::KillTimer(nullptr, timer_);
  timer_ = 0;
  if (handler_) handler_(app, released, ShortcutState::Released);
}

}  // namespace quorbin::host
