// setup: the one-shot wiring of the program once the event loop is ready, in a fixed order.
#include <filesystem>
#include <memory>
#include <mutex>

#include "app_state.hpp"
#include "browser_keys.hpp"
#include "clipboard/monitor.hpp"
#include "clipboard/pipeline.hpp"
#include "foreground_watcher.hpp"
#include "host/global_shortcut.hpp"
#include "lib.hpp"
#include "link_preview/fetch_link_preview.hpp"
#include "shell_services.hpp"
#include "store/link_marks.hpp"
#include "store/retention.hpp"
#include "store/settings_files.hpp"
#include "tray_menu.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"
#include "util/path_text.hpp"
#include "welcome.hpp"
#include "window_dock.hpp"
#include "window_events.hpp"
#include "window_quickpaste.hpp"

namespace quorbin {
namespace {

constexpr std::string_view kSetupTarget = "quorbin_lib";

HotKey resolve_hotkey(const ShortcutMap& map, std::string_view id, const HotKey& fallback) {
  auto stored = map.find(std::string(id));
  if (stored == map.end()) return fallback;
  auto parsed = parse_accelerator(stored->second);
  return parsed.key == KEY_NONE ? fallback : make_hotkey(parsed);
}

void read_settings(AppState& state, const std::filesystem::path& data) {
  state.trash_retention_days->store(store::load_trash_retention(data).value_or(DEFAULT_TRASH_RETENTION_DAYS));
  state.history_retention_days->store(store::load_history_retention(data).value_or(DEFAULT_HISTORY_RETENTION_DAYS));
  state.max_content_size_mb->store(store::load_max_content_size(data).value_or(DEFAULT_MAX_CONTENT_SIZE_MB));
  state.paste_mode->store(store::load_paste_mode(data).value_or(DEFAULT_PASTE_MODE));
}

void read_shortcuts(AppState& state, const std::filesystem::path& data, const DefaultHotKeys& defaults) {
  // The map keeps what the file says, also an entry that did not parse.
  state.shortcuts->value = store::load_shortcuts(data);
  const ShortcutMap& map = state.shortcuts->value;
  state.hotkey_dock_toggle->value = resolve_hotkey(map, SHORTCUT_DOCK_TOGGLE, defaults[0]);
  state.hotkey_clear_history->value = resolve_hotkey(map, SHORTCUT_CLEAR_HISTORY, defaults[1]);
  state.hotkey_quickpaste->value = resolve_hotkey(map, SHORTCUT_QUICKPASTE_TOGGLE, defaults[2]);
}

HotKey copy_of(Locked<HotKey>& cell) {
  std::lock_guard lock(cell.mutex);
  return cell.value;
}

void register_shortcuts(const host::App& app, AppState& state) {
  struct Row {
    HotKey hotkey;
    std::string_view id;
    std::string_view failure;
  };
  const Row rows[] = {
      {copy_of(*state.hotkey_dock_toggle), SHORTCUT_DOCK_TOGGLE, "toggle"},
      {copy_of(*state.hotkey_clear_history), SHORTCUT_CLEAR_HISTORY, "clear"},
      {copy_of(*state.hotkey_quickpaste), SHORTCUT_QUICKPASTE_TOGGLE, "quickpaste"},
  };
  auto* plugin = app.plugin<host::GlobalShortcut>();
  for (const auto& row : rows) {
    auto registered = plugin ? plugin->register_hotkey(row.hotkey) : fail("the global-shortcut plugin is not registered");
    if (registered)
      log::info(kSetupTarget, "registered global hotkey: {}", row.id);
    else
      log::error(kSetupTarget, "failed to register {} hotkey: {}", row.failure, registered.error().message);
  }
}

void start_capture(const host::App& app, ShellServices& services, const AppState& state,
                   clipboard::CaptureReceiver receiver) {
  // The tasks outlive this call; the application they report to lives as long as they do.
  auto sink = std::make_shared<host::App>(app);
  auto& runtime = *services.runtime;
  services.runtime->spawn([sink, store = state.store,
                           settings = store::RetentionSettings{state.history_retention_days, state.trash_retention_days}] {
    store::retention_sweeper(store, settings, *sink);
  });
  auto start_link_preview = [sink, &runtime, store = state.store](const util::Uuid& id, std::string url) {
    link_preview::start_link_preview(link_preview::LinkPreviewServices{runtime, *sink}, store, id, std::move(url),
                                     store->thumbnails_dir());
  };
  services.start_link_preview = start_link_preview;
  services.runtime->spawn([sink, &runtime, store = state.store, max = state.max_content_size_mb, start_link_preview,
                           receiver = std::move(receiver)]() mutable {
    clipboard::clipboard_pipeline(clipboard::CapturePipeline{*sink, runtime, store, max, start_link_preview},
                                  std::move(receiver));
  });
}

}  // namespace

Result<> setup(const host::App& app, const DefaultHotKeys& defaults) {
  ShellServices& services = shell_services(app);
  if (auto dock = app.get_window(DOCK_LABEL))
    services.runtime->spawn([dock = *dock] { reposition_dock_later(dock); });
  for (std::string_view label : {DOCK_LABEL, SETTINGS_LABEL, QUICKPASTE_LABEL, std::string_view("notifications")})
    if (auto window = app.get_window(label)) (void)window->with_webview(disable_browser_accelerator_keys);
  install_foreground_watcher(app);
  if (auto tray = build_tray(app); !tray) return tray;

  auto data = app.data_folder();
  if (!data) crash("failed to resolve app data dir: " + data.error().message);
  bool first_run = welcome_needed(*data);

  auto db_path = *data / "quorbin.db";
  log::info(kSetupTarget, "opening store at {}", util::path_to_utf8(db_path));
  auto opened = store::open_store(db_path, *data / "thumbnails");
  if (!opened) crash("failed to open store: " + opened.error().message);

  AppState state;
  state.store = std::move(*opened);
  // No fetch has started yet, so a link still waiting on its preview will never get one.
  if (auto marked = store::mark_unfinished_link_previews(*state.store); !marked)
    log::warn(kSetupTarget, "failed to mark unfinished link previews: {}", marked.error().message);
  auto [sender, receiver] = host::runtime::channel<clipboard::CaptureMessage>(clipboard::CAPTURE_CHANNEL_CAPACITY);
  // Paused from its first moment when monitoring is off, so nothing slips in before the setting.
  bool paused = store::load_monitoring_enabled(*data) == std::optional<bool>(false);
  state.monitor = std::make_shared<clipboard::ClipboardMonitorHandle>(
      clipboard::spawn_clipboard_monitor(std::move(sender), paused));
  // The monitor thread is never asked to stop, so its handle must never be the last one to go:
  // dropping that would wait for the thread for ever.
  static const auto* kept_for_the_process = new std::shared_ptr<host::runtime::Thread>(state.monitor->thread);
  (void)kept_for_the_process;
  read_settings(state, *data);
  read_shortcuts(state, *data, defaults);
  app.manage(state);

  register_shortcuts(app, state);
  start_capture(app, services, state, std::move(receiver));
  if (first_run) welcome_when_dock_loads(app, *data);
  return {};
}

}  // namespace quorbin
