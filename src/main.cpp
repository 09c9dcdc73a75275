// The program: the shell's `run` over the page compiled into this executable, with the simulated
// desktop's own page served beside it.
#include "app_context.hpp"
#include "host/assets/asset_table.hpp"
#include "host/assets/desktop_page.hpp"
#include "host/bridge/bridge.hpp"
#include "lib.hpp"
#include "paste/foreground.hpp"

int main() {
  return quorbin::run({
      .app_context = [] { return quorbin::app_context(quorbin::host::embedded_asset_table()); },
      .web_view = std::make_unique<quorbin::host::bridge::BridgePlugin>(quorbin::host::desktop_page_assets()),
      .force_foreground_window = quorbin::paste::force_foreground_window,
  });
}
