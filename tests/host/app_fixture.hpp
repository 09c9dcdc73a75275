#pragma once
// Runs an application's main loop on a thread of the test, the way the program runs it on its
// main thread, and collects what reaches its pages.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/builder.hpp"

namespace quorbin::host::testing {

inline WindowDefinition definition(std::string label, bool focus = true) {
  WindowDefinition d;
  d.label = std::move(label);
  d.url = "index.html";
  d.title = "Quorbin";
  d.inner_size = {400, 300};
  d.focus = focus;
  return d;
}

inline AppContext context_with(std::vector<WindowDefinition> windows) {
  AppContext context;
  context.identity = {"Quorbin", "1.0.0", "com.quorbin.app"};
  context.windows = std::move(windows);
  context.capabilities = {Capability{"default",
                                     {"main", "notifications", "quickpaste", "settings", "float-*"},
                                     {"plugin:window|show", "plugin:window|close", "plugin:window|is_visible",
                                      "plugin:event|emit", "plugin:app|version",
                                      "plugin:clipboard-manager|read_text", "plugin:clipboard-manager|write_text"}}};
  return context;
}

// A page connection that records every event it is sent.
class RecordingPage final : public PageConnection {
 public:
  explicit RecordingPage(std::string label) : label_(std::move(label)) {}
  std::string_view label() const override { return label_; }
  void send_event(std::string_view event, std::string_view payload) override {
    std::lock_guard lock(mutex_);
    events_.emplace_back(std::string(event), std::string(payload));
  }
  std::vector<std::pair<std::string, std::string>> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::string label_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> events_;
};

// The application's loop on its own thread; setup signals that the loop is ready.
class RunningApp {
 public:
  explicit RunningApp(Builder builder, AppContext context) {
    std::promise<void> ready;
    ready_ = ready.get_future();
    auto app = builder.setup([ready = std::make_shared<std::promise<void>>(std::move(ready))](const App&) -> Result<> {
                        ready->set_value();
                        return {};
                      })
                   .build(std::move(context));
    handle_.emplace(app.handle());
    thread_ = std::thread([this, app]() mutable {
      loop_thread_ = std::this_thread::get_id();
      code_.set_value(app.run());
    });
    ready_.wait();
  }
  ~RunningApp() {
    if (thread_.joinable()) {
      handle_->exit(0);
      thread_.join();
    }
  }

  const App& app() const { return *handle_; }
  std::thread::id loop_thread() const { return loop_thread_; }
  int exit_and_wait(int code) {
    handle_->exit(code);
    thread_.join();
    return code_.get_future().get();
  }

  // The invoke's answer, waiting for it.
  Reply invoke(std::string command, std::string args, std::string label) {
    auto answer = std::make_shared<std::promise<Reply>>();
    auto reply = answer->get_future();
    handle_->deliver_invoke(Invoke{std::move(command), std::move(args), false, std::move(label),
                                   Responder([answer](Reply r) { answer->set_value(std::move(r)); })});
    return reply.get();
  }

 private:
  std::optional<App> handle_;
  std::future<void> ready_;
  std::promise<int> code_;
  std::thread::id loop_thread_;
  std::thread thread_;
};

}  // namespace quorbin::host::testing
