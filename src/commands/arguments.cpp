#include "commands/arguments.hpp"

namespace quorbin::commands {

Result<StateReader::value_type> StateReader::read(const CallContext& call) const {
  if (auto* shared = call.app.try_state<AppState>()) return std::ref(*shared);
  return fail("state not managed for field `state` on command `{}`", call.command);
}

namespace detail {

Error invalid_args(const CallContext& call, std::string_view key, std::string_view reason) {
  return Error::format("invalid args `{}` for command `{}`: {}", key, call.command, reason);
}

Result<std::optional<std::string_view>> member(const CallContext& call, std::string_view key) {
  if (call.args == nullptr)
    return std::unexpected(invalid_args(
        call, key,
        fmt::format("command {} expected a value for key {} but the IPC call used a bytes payload", call.command,
                    key)));
  auto found = call.args->find(key);
  if (!found) return std::unexpected(invalid_args(call, key, found.error().message));
  return found;
}

}  // namespace detail
}  // namespace quorbin::commands
