#include "commands/invoke_handler.hpp"

#include "commands/command_table.hpp"
#include "models.hpp"

namespace quorbin::commands {

bool invoke_handler(const host::App& app, host::Invoke& invoke) {
  const CommandRow* row = find_command(invoke.command);
  if (row == nullptr) return false;
  // Read by the strict reader, which keeps a key given twice so that reading it can refuse it. A
  // body that is no JSON object holds no keys: every argument is then absent.
  json::Members args;
  if (!invoke.raw) args = json::Members::read(invoke.body).value_or(json::Members{});
  Outcome outcome = row->run(CallContext{app, row->name, invoke.raw ? nullptr : &args});
  switch (outcome.kind) {
    case Outcome::Kind::Ok:
      invoke.responder.resolve(std::move(outcome.text));
      break;
    case Outcome::Kind::ArgumentFailure:
      invoke.responder.reject(host::json_string(outcome.text));
      break;
    case Outcome::Kind::BodyFailure:
      invoke.responder.reject(models::command_error_to_json(outcome.text));
      break;
  }
  return true;
}

}  // namespace quorbin::commands
