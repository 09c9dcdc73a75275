#include "browser_keys.hpp"

#include "util/log.hpp"

namespace quorbin {

void disable_browser_accelerator_keys(const host::WebView& web_view) {
  constexpr std::string_view target = "quorbin_lib";
  if (auto off = web_view.set_browser_accelerator_keys_enabled(false); !off)
    log::warn(target, "SetAreBrowserAcceleratorKeysEnabled failed: {}", off.error().message);
  else
    log::info(target, "WebView2 browser accelerator keys disabled");
}

}  // namespace quorbin
