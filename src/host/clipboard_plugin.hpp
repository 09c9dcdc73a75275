#pragma once
// Clipboard access for the page through the os clipboard: "plugin:clipboard-manager|read_text"
// and "|write_text" ({"text"}) as Unicode text, "|read_image" and "|write_image" ({"image":
// {"width", "height", "rgba"}}, see clipboard_image.hpp) as CF_DIB. Clearing the clipboard and
// writing HTML are not offered.
#include "host/plugin.hpp"

namespace quorbin::host {

class ClipboardPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "clipboard-manager"; }
  std::optional<Result<std::string>> invoke(const App& app, std::string_view operation,
                                            const nlohmann::json& args, std::string_view caller) override;
};

}  // namespace quorbin::host
