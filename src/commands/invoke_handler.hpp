#pragma once
// The one entry of the page's own commands: matches the invoke's name exactly against the
// command table, reads the command's values, runs its body and answers before it returns.
#include "host/app.hpp"

namespace quorbin::commands {

// False for an unknown name: the invoke is left unanswered and the framework answers
// "Command {} not found". Otherwise the invoke has been answered.
bool invoke_handler(const host::App& app, host::Invoke& invoke);

}  // namespace quorbin::commands
