#pragma once
// The global-shortcut plugin: system-wide combinations registered with RegisterHotKey on the
// main thread, without a window. Every press of a registered combination and its release go to
// the program's handler on the main thread. Windows reports only the press, so after one the
// plugin watches the key on a short thread timer and reports the release once the key is up.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "host/app.hpp"
#include "host/hotkey.hpp"

namespace quorbin::host {

using ShortcutHandler = std::function<void(const App&, const HotKey&, ShortcutState)>;

class GlobalShortcut final : public Plugin {
 public:
  explicit GlobalShortcut(ShortcutHandler handler) : handler_(std::move(handler)) {}

  std::string_view name() const override { return "global-shortcut"; }
  Result<> start(const App& app) override;
  bool on_thread_message(const App& app, const os::MSG& message) override;

  // From any thread; the registration itself happens on the main thread.
  Result<> register_hotkey(const HotKey& hotkey);
  Result<> unregister_hotkey(const HotKey& hotkey);
  bool is_registered(const HotKey& hotkey);

 private:
  void watch_release(const HotKey& hotkey, os::UINT vk);
  void check_release(const App& app);

  // The running application, weakly: the plugin belongs to it.
  std::optional<App> app() const;

  ShortcutHandler handler_;
  mutable std::mutex app_mutex_;
  std::weak_ptr<AppCore> core_;
  // Touched on the main thread only.
  std::vector<HotKey> registered_;
  struct Held {
    HotKey hotkey;
    os::UINT vk;
  };
  std::optional<Held> held_;
  os::UINT_PTR timer_ = 0;
};

}  // namespace quorbin::host
