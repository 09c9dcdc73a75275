#pragma once
// The framework's own built-in operations that the pages call: the window operations
// ("plugin:window|…", the target window named by the `label` argument, the caller's by
// default), the page's emit ("plugin:event|emit") and the application's identity
// ("plugin:app|…"). Each answers JSON text, or none for an operation it does not know.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "host/app.hpp"

namespace quorbin::host {

std::optional<Result<std::string>> window_operation(const App& app, std::string_view operation,
                                                    const nlohmann::json& args, std::string_view caller);
std::optional<Result<std::string>> event_operation(const App& app, std::string_view operation,
                                                   const nlohmann::json& args);
std::optional<Result<std::string>> app_operation(const App& app, std::string_view operation);

}  // namespace quorbin::host
