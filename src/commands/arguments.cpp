#include "commands/arguments.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::commands {

Result<StateReader::value_type> StateReader::read(const CallContext& call) const {
  if (auto* shared = call.app.try_state<AppState>()) return std::ref(*shared);
  return fail("state not managed for field `state` on command `{}`", call.command);
}

namespace detail {

Error invalid_args(const CallContext& call, std::string_view key, std::string_view reason) {
  return Error::format("invalid args `{}` for command `{}`: {}", key, call.command, reason);
}

Result<const nlohmann::json*> member(const CallContext& call, std::string_view key) {
  if (call.args == nullptr)
    return std::unexpected(invalid_args(
        call, key,
        fmt::format("command {} expected a value for key {} but the IPC call used a bytes payload", call.command,
                    key)));
  if (!call.args->is_object()) return nullptr;
  auto it = call.args->find(key);
  if (it == call.args->end()) return nullptr;
  return &*it;
}

}  // namespace detail
}  // namespace quorbin::commands
