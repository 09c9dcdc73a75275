#pragma once
// Clipboard access for the page ("plugin:clipboard-manager|read_text" and "|write_text",
// argument {"text"}), through the os clipboard as Unicode text.
#include "host/plugin.hpp"

namespace quorbin::host {

class ClipboardPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "clipboard-manager"; }
  std::optional<Result<std::string>> invoke(const App& app, std::string_view operation,
                                            const nlohmann::json& args) override;
};

}  // namespace quorbin::host
