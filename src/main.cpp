// The program: the shell's `run` over the page compiled into this executable.
#include "app_context.hpp"
#include "host/assets/asset_table.hpp"
#include "host/bridge/bridge.hpp"
#include "lib.hpp"

int main() {
  return quorbin::run({
      .app_context = [] { return quorbin::app_context(quorbin::host::embedded_asset_table()); },
      .web_view = std::make_unique<quorbin::host::bridge::BridgePlugin>(),
      // The paste road's foreground request is not part of the program yet; until it is, a shown
      // window asks for the focus itself.
      .force_foreground_window = {},
  });
}
