#include "host/plugin.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::host {

Result<> Plugin::start(const App&) { return {}; }

bool Plugin::on_thread_message(const App&, const os::MSG&) { return false; }

std::optional<Result<std::string>> Plugin::invoke(const App&, std::string_view, const nlohmann::json&,
                                                  std::string_view) {
  return std::nullopt;
}

void Plugin::stop() {}

}  // namespace quorbin::host
