#pragma once
// The operating-system information plugin ("plugin:os|…"): what the program is built for, the
// system's version ("10.0.19045") and the user's locale ("en-US").
#include "host/plugin.hpp"

namespace quorbin::host {

class OsInfoPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "os"; }
  std::optional<Result<std::string>> invoke(const App& app, std::string_view operation,
                                            const nlohmann::json& args,
                                            std::string_view caller) override;
};

}  // namespace quorbin::host
