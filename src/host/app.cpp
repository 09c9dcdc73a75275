#include "host/app.hpp"

#include "host/app_core.hpp"
#include "host/event_name.hpp"
#include "host/invoke_dispatch.hpp"
#include "host/os_window.hpp"
#include "os/win32.hpp"
#include "util/log.hpp"
#include "util/path_text.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

constexpr std::string_view kDataFolderName = "com.quorbin.app";
constexpr std::string_view kAppTarget = "quorbin_lib::host::window";

}  // namespace

Result<void> App::emit(std::string_view event, std::string payload_json) {
  if (auto valid = check_event_name(event); !valid) return valid;
  if (core_->stopped) return fail("the application has stopped");
  if (core_->fail_next_emit.exchange(false)) return fail("emit failed");
  core_->pages.send_to_all(event, payload_json);
  return {};
}

void App::fail_next_emit() const { core_->fail_next_emit = true; }

PageConnections& App::pages() const { return core_->pages; }

const AppContext& App::context() const { return core_->context; }

Result<std::filesystem::path> App::data_folder() const {
  os::PWSTR path = nullptr;
  os::HRESULT hr = os::SHGetKnownFolderPath(os::FOLDERID_RoamingAppData, 0, nullptr, &path);
  std::u16string roaming = path && hr >= 0 ? std::u16string(path) : std::u16string();
  os::CoTaskMemFree(path);
  if (hr < 0) return fail("the roaming application data folder is unknown (HRESULT {:#x})", static_cast<unsigned>(hr));
  return util::path_from_utf8(utf8::from_utf16_lossy(roaming)) / kDataFolderName;
}

std::optional<Window> App::get_window(std::string_view label) const {
  if (!core_->window(label)) return std::nullopt;
  return Window(core_, std::string(label));
}

std::vector<Window> App::windows() const {
  std::vector<Window> all;
  for (auto& label : core_->labels()) all.emplace_back(core_, std::move(label));
  return all;
}

Result<Window> App::build_window(WindowDefinition definition) const {
  auto built = run_on_main([&]() -> Result<Window> {
    if (core_->window(definition.label)) return fail("a window labelled {} already exists", definition.label);
    auto hwnd = create_os_window(definition);
    if (!hwnd) return std::unexpected(hwnd.error());
    std::string label = definition.label;
    WindowRecord record;
    record.definition = std::move(definition);
    record.hwnd = *hwnd;
    // A new window follows the system's theme until its page fixes one.
    record.drawn_theme = system_theme();
    if (auto drawn = draw_frame(*hwnd, record.drawn_theme); !drawn)
      log::warn(kAppTarget, "window {} is drawn in the default theme: {}", label, drawn.error().message);
    core_->add_window(std::move(record));
    return Window(core_, std::move(label));
  });
  if (!built) return std::unexpected(built.error());
  return std::move(*built);
}

void App::exit(int code) const {
  if (core_->exit_requested.exchange(true)) return;
  // Posted like any other work, so that everything queued before the exit still runs.
  (void)post([code](bool run) {
    if (run) os::PostQuitMessage(code);
  });
}

void App::deliver_invoke(Invoke invoke) const {
  auto shared = std::make_shared<Invoke>(std::move(invoke));
  auto queued = post([app = *this, shared](bool run) {
    if (run) dispatch_invoke(app, *shared);
    else shared->responder.reject(json_string("the application has stopped"));
  });
  if (!queued) shared->responder.reject(json_string(queued.error().message));
}

Result<> App::post(std::move_only_function<void(bool run)> task) const { return core_->queue.push(std::move(task)); }

bool App::on_main_thread() const { return core_->main_thread.load() == std::this_thread::get_id(); }

ManagedState& App::state() const { return core_->state; }

std::vector<Plugin*> App::plugins() const {
  std::vector<Plugin*> all;
  for (const auto& plugin : core_->plugins) all.push_back(plugin.get());
  return all;
}

}  // namespace quorbin::host
