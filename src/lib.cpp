#include "lib.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "commands/invoke_handler.hpp"
#include "commands/window_commands.hpp"
#include "host/autostart_plugin.hpp"
#include "host/builder.hpp"
#include "host/clipboard_plugin.hpp"
#include "host/dialog_plugin.hpp"
#include "host/global_shortcut.hpp"
#include "host/os_info_plugin.hpp"
#include "host/runtime/thread.hpp"
#include "host/single_instance_plugin.hpp"
#include "host/tray_plugin.hpp"
#include "global_hotkey.hpp"
#include "shell_services.hpp"
#include "shortcuts.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"
#include "util/path_text.hpp"
#include "window_events.hpp"

namespace quorbin {
namespace {

host::AppContext build_context_on_own_thread(const std::function<host::AppContext()>& make) {
  std::optional<host::AppContext> context;
  bool crashed = false;
  auto thread = host::runtime::start_thread({"quorbin-context", CONTEXT_THREAD_STACK}, [&] {
    crashed = !contain_crash([&] { context.emplace(make()); });
  });
  if (!thread) crash("unable to create thread with 8MiB stack");
  thread->join();
  if (crashed || !context) {
    std::fputs("quorbin: building the application context failed\n", stderr);
    detail::exit_after_crash();
  }
  return std::move(*context);
}

}  // namespace

DefaultHotKeys default_hotkeys() {
  DefaultHotKeys hotkeys;
  for (std::size_t i = 0; i < hotkeys.size(); ++i) hotkeys[i] = make_hotkey(parse_accelerator(DEFAULT_SHORTCUTS[i].combo));
  return hotkeys;
}

int run(RunParts parts) {
  log::init_from_environment();
  install_panic_log_hook();

  host::Builder builder;
  builder.plugin(std::make_unique<host::ClipboardPlugin>())
      .plugin(std::make_unique<host::DialogPlugin>())
      .plugin(std::make_unique<host::GlobalShortcut>(on_global_hotkey))
      .plugin(std::make_unique<host::OsInfoPlugin>())
      .plugin(std::make_unique<host::AutostartPlugin>())
      .plugin(std::make_unique<host::SingleInstancePlugin>(
          host::SingleInstanceOptions{host::default_instance_folder(APP_IDENTIFIER)},
          host::Handover{{}, util::path_to_utf8(std::filesystem::current_path())}, on_second_instance))
      // The tray is a plugin of our framework rather than part of its core.
      .plugin(std::make_unique<host::TrayPlugin>());
  if (parts.web_view) builder.plugin(std::move(parts.web_view));
  builder.setup([defaults = default_hotkeys()](const host::App& app) { return setup(app, defaults); })
      .on_window_event(on_window_event)
      .invoke_handler(commands::invoke_handler);

  auto application = builder.build(build_context_on_own_thread(parts.app_context));
  host::runtime::Runtime runtime;
  application.handle().manage(ShellServices{&runtime,
                                            std::move(parts.force_foreground_window),
                                            commands::open_settings_window});
  return application.run();
}

}  // namespace quorbin
