#include "host/invoke_dispatch.hpp"

#include <nlohmann/json.hpp>

#include "host/app_core.hpp"
#include "host/builtin_operations.hpp"

namespace quorbin::host {
namespace {

constexpr std::string_view kPrefix = "plugin:";

std::optional<Result<std::string>> run_builtin(const App& app, std::string_view plugin, std::string_view operation,
                                               const nlohmann::json& args, std::string_view caller) {
  if (plugin == "window") return window_operation(app, operation, args, caller);
  if (plugin == "event") return event_operation(app, operation, args);
  if (plugin == "app") return app_operation(app, operation);
  for (const auto& registered : app.core()->plugins)
    if (registered->name() == plugin) return registered->invoke(app, operation, args, caller);
  return std::nullopt;
}

void answer_builtin(const App& app, Invoke& invoke) {
  if (auto allowed = app.core()->capability.check(invoke.window_label, invoke.command); !allowed)
    return invoke.responder.reject(json_string(allowed.error().message));
  std::string_view key = std::string_view(invoke.command).substr(kPrefix.size());
  auto bar = key.find('|');
  auto args = invoke.raw || invoke.body.empty() ? nlohmann::json::object()
                                                : nlohmann::json::parse(invoke.body, nullptr, false);
  if (args.is_discarded() || !args.is_object())
    return invoke.responder.reject(json_string(fmt::format("invalid arguments for {}", invoke.command)));
  std::optional<Result<std::string>> answer;
  if (bar != std::string_view::npos)
    answer = run_builtin(app, key.substr(0, bar), key.substr(bar + 1), args, invoke.window_label);
  if (!answer) return invoke.responder.reject(json_string(fmt::format("Command {} not found", invoke.command)));
  if (!*answer) return invoke.responder.reject(json_string(answer->error().message));
  invoke.responder.resolve(std::move(**answer));
}

}  // namespace

void dispatch_invoke(const App& app, Invoke& invoke) {
  if (is_builtin_operation(invoke.command)) return answer_builtin(app, invoke);
  const auto& handler = app.core()->handler;
  bool known = handler && handler(app, invoke);
  if (!known && !invoke.responder.answered())
    invoke.responder.reject(json_string(fmt::format("Command {} not found", invoke.command)));
}

}  // namespace quorbin::host
