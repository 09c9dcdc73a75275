#pragma once
// The operating-system information plugin ("plugin:os|…"): what the program is built for.
#include "host/plugin.hpp"

namespace quorbin::host {

class OsInfoPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "os"; }
  std::optional<Result<std::string>> invoke(const App& app, std::string_view operation,
                                            const nlohmann::json& args) override;
};

}  // namespace quorbin::host
