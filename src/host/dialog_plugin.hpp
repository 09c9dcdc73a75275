#pragma once
// The page's dialogs: "plugin:dialog|open" and "|save" ({title, defaultPath, filters: [{name,
// extensions}]}) answer the chosen path or null when the user cancels; "|message" ({message,
// title, kind: "info"|"warning"|"error", buttons: "Ok"|"YesNo"|"OkCancel"}) answers true when
// the user pressed the first button. Each dialog belongs to the calling page's window; a call
// from no window (or from one that is gone) gets a dialog without an owner.
#include "host/plugin.hpp"

namespace quorbin::host {

class DialogPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "dialog"; }
  std::optional<Result<std::string>> invoke(const App& app, std::string_view operation,
                                            const nlohmann::json& args,
                                            std::string_view caller) override;
};

}  // namespace quorbin::host
