#include <nlohmann/json.hpp>

#include "host/builtin_operations.hpp"

namespace quorbin::host {

std::optional<Result<std::string>> event_operation(const App& app, std::string_view operation,
                                                   const nlohmann::json& args) {
  if (operation != "emit") return std::nullopt;
  auto event = args.find("event");
  if (event == args.end() || !event->is_string()) return fail("emit needs an event name");
  auto payload = args.find("payload");
  App sink = app;
  auto sent = sink.emit(event->get<std::string>(), payload == args.end() ? "null" : payload->dump());
  if (!sent) return std::unexpected(sent.error());
  return std::string("null");
}

std::optional<Result<std::string>> app_operation(const App& app, std::string_view operation) {
  const auto& identity = app.context().identity;
  if (operation == "version") return nlohmann::json(identity.version).dump();
  if (operation == "name") return nlohmann::json(identity.product_name).dump();
  if (operation == "identifier") return nlohmann::json(identity.identifier).dump();
  return std::nullopt;
}

}  // namespace quorbin::host
