#include "host/builder.hpp"

#include <ranges>

#include "host/app_core.hpp"
#include "host/os_window.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::host {
namespace {

constexpr std::string_view kBuilderTarget = "quorbin_lib::host";

void start_plugins(const App& app) {
  for (const auto& plugin : app.core()->plugins)
    if (auto started = plugin->start(app); !started)
      crash(fmt::format("plugin {} failed to start: {}", plugin->name(), started.error().message));
}

void create_defined_windows(const App& app) {
  for (const auto& definition : app.context().windows)
    if (auto built = app.build_window(definition); !built)
      crash(fmt::format("failed to create window {}: {}", definition.label, built.error().message));
}

void run_setup(const App& app) {
  auto& setup = app.core()->setup;
  if (!setup) return;
  auto step = std::move(setup);
  if (auto done = step(app); !done) crash("Failed to setup app: " + done.error().message);
}

bool deliver_thread_message(const App& app, const os::MSG& message) {
  for (const auto& plugin : app.core()->plugins)
    if (plugin->on_thread_message(app, message)) return true;
  return false;
}

int pump(const App& app) {
  os::MSG message{};
  for (;;) {
    os::BOOL got = os::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got < 0) crash("the main loop could not read its messages: " + os::last_os_error_text());
    if (!message.hwnd && deliver_thread_message(app, message)) continue;
    os::TranslateMessage(&message);
    os::DispatchMessageW(&message);
  }
}

void shut_down(AppCore& core, os::HWND loop_window) {
  core.stopped = true;
  core.queue.close();
  for (const auto& label : core.labels())
    if (auto record = core.window(label)) os::DestroyWindow(record->hwnd);
  os::DestroyWindow(loop_window);
  for (const auto& plugin : std::views::reverse(core.plugins)) plugin->stop();
}

int run_loop(const std::shared_ptr<AppCore>& core) {
  if (core->main_thread.load() != std::thread::id{}) crash("the application runs once");
  core->main_thread = std::this_thread::get_id();
  set_running_core(core.get());
  App app(core);
  auto loop_window = create_loop_window();
  if (!loop_window) crash("the main loop's window could not be created: " + loop_window.error().message);
  start_plugins(app);
  core->queue.open(*loop_window);
  create_defined_windows(app);
  run_setup(app);
  int code = pump(app);
  log::debug(kBuilderTarget, "main loop ended with exit code {}", code);
  shut_down(*core, *loop_window);
  set_running_core(nullptr);
  return code;
}

}  // namespace

int Application::run() {
  int code = 0;
  exit_on_crash([&] { code = run_loop(core_); });
  return code;
}

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::setup(SetupStep step) {
  setup_ = std::move(step);
  return *this;
}

Builder& Builder::on_window_event(WindowEventListener listener) {
  listener_ = std::move(listener);
  return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
  handler_ = std::move(handler);
  return *this;
}

Application Builder::build(AppContext context) {
  return Application(std::make_shared<AppCore>(std::move(context), std::move(plugins_), std::move(setup_),
                                               std::move(listener_), std::move(handler_)));
}

}  // namespace quorbin::host
