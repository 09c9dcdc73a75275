#include "shell_services.hpp"

#include "util/crash.hpp"

namespace quorbin {

ShellServices& shell_services(const host::App& app) {
  auto* services = app.try_state<ShellServices>();
  if (!services) crash("the shell's services are not managed");
  return *services;
}

}  // namespace quorbin
