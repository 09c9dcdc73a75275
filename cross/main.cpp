// The Windows program: the shell's `run` over the page compiled into this executable, with the
// bridge as the windows' web view (any browser on this machine shows them).
#include "app_context.hpp"
#include "host/assets/asset_table.hpp"
#include "host/bridge/bridge.hpp"
#include "lib.hpp"
#include "paste/foreground.hpp"

int main() {
  return quorbin::run({
      .app_context = [] { return quorbin::app_context(quorbin::host::embedded_asset_table()); },
      .web_view = std::make_unique<quorbin::host::bridge::BridgePlugin>(),
      .force_foreground_window = quorbin::paste::force_foreground_window,
  });
}
