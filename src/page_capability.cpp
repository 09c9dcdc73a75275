#include "page_capability.hpp"

#include <span>
#include <string_view>

namespace quorbin {
namespace {

struct PluginGrant {
  std::string_view plugin;
  std::span<const std::string_view> operations;
};

constexpr std::string_view kApp[] = {"bundle_type", "identifier",     "name",    "register_listener",
                                     "remove_listener", "supports_multiple_windows", "version", "framework_version"};
constexpr std::string_view kAutostart[] = {"disable", "enable", "is_enabled"};
// Neither `clear` nor `write_html`: a page cannot wipe the clipboard or put markup on it.
constexpr std::string_view kClipboard[] = {"read_image", "read_text", "write_image", "write_text"};
constexpr std::string_view kDialog[] = {"message", "open", "save"};
constexpr std::string_view kEvent[] = {"emit", "emit_to", "listen", "unlisten"};
constexpr std::string_view kImage[] = {"from_bytes", "from_path", "new", "rgba", "size"};
constexpr std::string_view kMenu[] = {
    "append",        "create_default",  "get",        "insert",         "is_checked",
    "is_enabled",    "items",           "new",        "popup",          "prepend",
    "remove",        "remove_at",       "set_accelerator", "set_as_app_menu", "set_as_help_menu_for_nsapp",
    "set_as_window_menu", "set_as_windows_menu_for_nsapp", "set_checked", "set_enabled", "set_icon",
    "set_text",      "text"};
constexpr std::string_view kOs[] = {"arch", "exe_extension", "family", "locale", "os_type", "platform", "version"};
constexpr std::string_view kPath[] = {"basename", "dirname", "extname", "is_absolute",
                                      "join",     "normalize", "resolve", "resolve_directory"};
constexpr std::string_view kResources[] = {"close"};
constexpr std::string_view kTray[] = {"get_by_id",  "new",        "remove_by_id", "set_icon",
                                      "set_icon_as_template", "set_icon_with_as_template", "set_menu",
                                      "set_show_menu_on_left_click", "set_temp_dir_path", "set_title",
                                      "set_tooltip", "set_visible"};
constexpr std::string_view kWebview[] = {"get_all_webviews",     "internal_toggle_devtools", "set_webview_position",
                                         "set_webview_size",     "webview_position",         "webview_size"};
constexpr std::string_view kWindow[] = {
    "activity_name",  "available_monitors", "close",          "current_monitor",  "cursor_position",
    "get_all_windows", "hide",              "inner_position", "inner_size",       "internal_toggle_maximize",
    "is_always_on_top", "is_closable",      "is_decorated",   "is_enabled",       "is_focused",
    "is_fullscreen",  "is_maximizable",     "is_maximized",   "is_minimizable",   "is_minimized",
    "is_resizable",   "is_visible",         "minimize",       "monitor_from_point", "outer_position",
    "outer_size",     "primary_monitor",    "scale_factor",   "scene_identifier", "set_focus",
    "set_ignore_cursor_events", "set_position", "set_size",   "set_theme",        "set_title",
    "show",           "start_dragging",     "theme",          "title"};

// No global-shortcut operation: only the shell registers system-wide shortcuts.
constexpr PluginGrant kGrants[] = {
    {"app", kApp},       {"autostart", kAutostart}, {"clipboard-manager", kClipboard}, {"dialog", kDialog},
    {"event", kEvent},   {"image", kImage},         {"menu", kMenu},                   {"os", kOs},
    {"path", kPath},     {"resources", kResources}, {"tray", kTray},                   {"webview", kWebview},
    {"window", kWindow},
};

}  // namespace

host::Capability page_capability() {
  host::Capability capability{"pages", {"main", "notifications", "quickpaste", "settings", "float-*"}, {}};
  for (const auto& grant : kGrants)
    for (auto operation : grant.operations)
      capability.operations.push_back(fmt::format("plugin:{}|{}", grant.plugin, operation));
  return capability;
}

}  // namespace quorbin
