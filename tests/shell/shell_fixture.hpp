#pragma once
// The shell on the simulated desktop: the four configured windows, the tray and global-shortcut
// plugins, a fresh data folder, and the loop on a thread of the test. Pages that record every
// event stand for the windows' pages.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "../host/app_fixture.hpp"
#include "clipboard/eventually.hpp"
#include "global_hotkey.hpp"
#include "host/builder.hpp"
#include "host/global_shortcut.hpp"
#include "host/tray_plugin.hpp"
#include "os/win32.hpp"
#include "shell_services.hpp"
#include "window_events.hpp"

namespace quorbin::shell_testing {

inline const std::vector<std::uint8_t> kIconPixels(32 * 32 * 4, 200);

inline host::WindowDefinition window(std::string label, std::string url, host::LogicalSize size) {
  host::WindowDefinition d;
  d.label = std::move(label);
  d.url = std::move(url);
  d.title = "Quorbin";
  d.inner_size = size;
  return d;
}

// The four windows with their configured options.
inline host::AppContext shell_context(bool with_icon = true) {
  auto main = window("main", "index.html", {1200, 340});
  main.decorations = false, main.transparent = true, main.always_on_top = true, main.skip_taskbar = true;
  main.shadow = false, main.resizable = false;
  auto settings = window("settings", "index.html?window=settings", {920, 640});
  settings.min_inner_size = host::LogicalSize{720, 520}, settings.centered = true;
  settings.title = "Quorbin — Settings";
  auto quickpaste = window("quickpaste", "index.html?window=quickpaste", {360, 460});
  quickpaste.decorations = false, quickpaste.transparent = true, quickpaste.always_on_top = true;
  quickpaste.skip_taskbar = true;
  auto notifications = window("notifications", "index.html?window=notifications", {380, 480});
  notifications.decorations = false, notifications.transparent = true, notifications.always_on_top = true;
  notifications.skip_taskbar = true, notifications.focus = false;
  auto context = host::testing::context_with({main, settings, quickpaste, notifications});
  if (with_icon) context.default_window_icon = host::Image{32, 32, kIconPixels};
  return context;
}

// A fresh APPDATA and LOCALAPPDATA for the test's process.
class DataSandbox {
 public:
  DataSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-shell-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    setenv("APPDATA", (root_ / "roaming").c_str(), 1);
    setenv("LOCALAPPDATA", (root_ / "local").c_str(), 1);
  }
  ~DataSandbox() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::filesystem::path data_folder() const { return root_ / "roaming" / "com.quorbin.app"; }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

using Step = std::function<Result<>(const host::App&)>;

// Runs the loop with `step` as its setup; the constructor returns once setup has run.
class ShellApp {
 public:
  explicit ShellApp(Step step = {}, host::AppContext context = shell_context()) {
    auto ready = std::make_shared<std::promise<void>>();
    auto ready_future = ready->get_future();
    host::Builder builder;
    builder.plugin(std::make_unique<host::GlobalShortcut>(on_global_hotkey))
        .plugin(std::make_unique<host::TrayPlugin>())
        .on_window_event(on_window_event)
        .setup([step, ready](const host::App& app) -> Result<> {
          auto done = step ? step(app) : Result<>{};
          ready->set_value();
          return done;
        });
    auto application = builder.build(std::move(context));
    application.handle().manage(ShellServices{runtime_.get(),
                                              [](os::HWND hwnd) { return os::SetForegroundWindow(hwnd) != 0; },
                                              [](const host::App& app) -> Result<> {
                                                auto settings = app.get_window("settings");
                                                return settings ? settings->show() : fail("no settings window");
                                              }});
    handle_.emplace(application.handle());
    for (const char* label : {"main", "quickpaste", "settings", "notifications"}) {
      auto page = std::make_shared<host::testing::RecordingPage>(label);
      pages_.push_back(page);
      handle_->pages().attach(page);
    }
    thread_ = std::thread([this, application]() mutable { code_.set_value(application.run()); });
    ready_future.wait();
  }
  ~ShellApp() {
    if (thread_.joinable()) {
      handle_->exit(0);
      thread_.join();
    }
  }

  const host::App& app() const { return *handle_; }
  // Runs `work` on the main thread, as the framework's events do.
  template <class F>
  void on_main(F work) {
    ASSERT_TRUE(handle_->run_on_main(std::move(work)));
  }
  int wait_for_exit() {
    thread_.join();
    return code_.get_future().get();
  }
  // The events the dock's page received, names only.
  std::vector<std::string> dock_events() const {
    std::vector<std::string> names;
    for (const auto& [name, payload] : pages_[0]->events()) names.push_back(name);
    return names;
  }
  os::HWND hwnd(std::string_view label) const { return *handle_->get_window(label)->hwnd(); }

  // Checks after each round trip through the main loop.
  template <class Done>
  bool eventually(Done done) {
    return test::eventually([&] { return handle_->run_on_main([] {}) && done(); });
  }

 private:
  // Declared first: stopped last, once the loop has ended.
  std::unique_ptr<host::runtime::Runtime> runtime_ = std::make_unique<host::runtime::Runtime>();
  std::optional<host::App> handle_;
  std::vector<std::shared_ptr<host::testing::RecordingPage>> pages_;
  std::promise<int> code_;
  std::thread thread_;
};

inline std::size_t count(const std::vector<std::string>& names, std::string_view name) {
  return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

}  // namespace quorbin::shell_testing
