#include <nlohmann/json.hpp>

#include "host/builtin_operations.hpp"

namespace quorbin::host {
namespace {

using json = nlohmann::json;

template <class T>
Result<std::string> as_json(const Result<T>& result) {
  if (!result) return std::unexpected(result.error());
  if constexpr (std::is_void_v<T>) {
    return std::string("null");
  } else {
    return json(*result).dump();
  }
}

Result<std::string> monitor_json(const Result<std::optional<MonitorInfo>>& monitor) {
  if (!monitor) return std::unexpected(monitor.error());
  if (!*monitor) return std::string("null");
  const auto& m = **monitor;
  return json{{"scaleFactor", m.scale_factor},
              {"size", {{"width", m.width}, {"height", m.height}}},
              {"position", {{"x", m.position.x}, {"y", m.position.y}}}}
      .dump();
}

// {"theme": "light" | "dark" | null}; null (or no theme) follows the system's.
Result<std::optional<Theme>> requested_theme(const json& args) {
  auto it = args.find("theme");
  if (it == args.end() || it->is_null()) return std::optional<Theme>{};
  if (it->is_string())
    if (auto theme = theme_from_name(it->get<std::string>())) return std::optional<Theme>{*theme};
  return fail("unknown window theme {}", it->dump());
}

Result<std::string> set_theme(const Window& window, const json& args) {
  auto theme = requested_theme(args);
  if (!theme) return std::unexpected(theme.error());
  return as_json(window.set_theme(*theme));
}

Result<std::string> theme_json(const Result<Theme>& theme) {
  if (!theme) return std::unexpected(theme.error());
  return json(theme_name(*theme)).dump();
}

}  // namespace

std::optional<Result<std::string>> window_operation(const App& app, std::string_view operation, const json& args,
                                                    std::string_view caller) {
  std::string label = args.contains("label") && args["label"].is_string() ? args["label"].get<std::string>()
                                                                           : std::string(caller);
  auto window = app.get_window(label);
  if (!window) return fail("window {} not found", label);
  try {
    if (operation == "show") return as_json(window->show());
    if (operation == "hide") return as_json(window->hide());
    if (operation == "close") return as_json(window->close());
    if (operation == "set_focus") return as_json(window->set_focus());
    if (operation == "unminimize") return as_json(window->unminimize());
    if (operation == "set_size")
      return as_json(window->set_size({args.at("width").get<double>(), args.at("height").get<double>()}));
    if (operation == "set_position")
      return as_json(window->set_logical_position({args.at("x").get<double>(), args.at("y").get<double>()}));
    if (operation == "start_dragging") return as_json(window->start_dragging());
    if (operation == "set_ignore_cursor_events") return as_json(window->set_ignore_cursor_events(args.at("ignore").get<bool>()));
    if (operation == "outer_position") {
      auto position = window->outer_position();
      if (!position) return std::unexpected(position.error());
      return json{{"x", position->x}, {"y", position->y}}.dump();
    }
    if (operation == "scale_factor") return as_json(window->scale_factor());
    if (operation == "is_visible") return as_json(window->is_visible());
    if (operation == "current_monitor") return monitor_json(window->current_monitor());
    if (operation == "set_title") return as_json(window->set_title(args.at("title").get<std::string>()));
    if (operation == "title") return as_json(window->title());
    if (operation == "set_theme") return set_theme(*window, args);
    if (operation == "theme") return theme_json(window->theme());
  } catch (const json::exception& e) {
    return fail("invalid arguments for window {}: {}", operation, e.what());
  }
  return std::nullopt;
}

}  // namespace quorbin::host
