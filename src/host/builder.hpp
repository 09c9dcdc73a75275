#pragma once
// Configures and runs the application: plugins in the order given, the one-shot setup step, the
// window-event listener, the invoke handler and the application context. `run` owns the main
// thread from then on.
#include <functional>
#include <memory>

#include "host/app.hpp"
#include "host/plugin.hpp"
#include "host/window_event.hpp"

namespace quorbin::host {

using SetupStep = std::move_only_function<Result<>(const App&)>;
using WindowEventListener = std::function<void(const Window&, WindowEvent&)>;
// The program's commands. False: the command is unknown ("Command {} not found").
using InvokeHandler = std::function<bool(const App&, Invoke&)>;

class Application {
 public:
  explicit Application(std::shared_ptr<AppCore> core) : core_(std::move(core)) {}

  App handle() const { return App(core_); }

  // On the thread that becomes the main thread: starts the plugins, creates the loop's hidden
  // window and every defined window (hidden, in order), runs setup once and then delivers
  // messages until exit(code), which it answers. A failing setup is a crash, "Failed to setup
  // app: " and the error's text.
  int run();

 private:
  std::shared_ptr<AppCore> core_;
};

class Builder {
 public:
  Builder& plugin(std::unique_ptr<Plugin> plugin);
  Builder& setup(SetupStep step);
  Builder& on_window_event(WindowEventListener listener);
  Builder& invoke_handler(InvokeHandler handler);
  Application build(AppContext context);

 private:
  std::vector<std::unique_ptr<Plugin>> plugins_;
  SetupStep setup_;
  WindowEventListener listener_;
  InvokeHandler handler_;
};

}  // namespace quorbin::host
