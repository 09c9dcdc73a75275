// The program: the shell's `run` over the page compiled into this executable.
#include "app_context.hpp"
#include "host/assets/asset_table.hpp"
#include "lib.hpp"

int main() {
  return quorbin::run({
      .app_context = [] { return quorbin::app_context(quorbin::host::embedded_asset_table()); },
      // The paste road's foreground request is not part of the program yet; until it is, a shown
      // window asks for the focus itself.
      .force_foreground_window = {},
  });
}
