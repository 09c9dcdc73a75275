#pragma once
// On the main thread: answers one invoke. A built-in operation ("plugin:…") must pass the
// capability check for the calling window and then runs its built-in handler; any other command
// goes to the program's invoke handler, which answers "Command {} not found" by returning false.
#include "host/app.hpp"

namespace quorbin::host {

void dispatch_invoke(const App& app, Invoke& invoke);

}  // namespace quorbin::host
