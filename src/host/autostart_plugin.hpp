#pragma once
// Start at login: a per-user value under HKCU\Software\Microsoft\Windows\CurrentVersion\Run,
// named after the product and holding the quoted path of this executable, no arguments. The page
// reaches it as "plugin:autostart|enable", "|disable" and "|is_enabled".
#include <string>

#include "host/plugin.hpp"

namespace quorbin::host {

class AutostartPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "autostart"; }
  std::optional<Result<std::string>> invoke(const App& app, std::string_view operation,
                                            const nlohmann::json& args,
                                            std::string_view caller) override;

  // `value_name` is the product's name.
  static Result<> enable(const std::string& value_name);
  // Succeeds when there was no registration to remove.
  static Result<> disable(const std::string& value_name);
  static Result<bool> is_enabled(const std::string& value_name);
};

}  // namespace quorbin::host
