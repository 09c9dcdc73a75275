#include "host/bridge/ipc_frames.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quorbin::host::bridge {
namespace {

using json = nlohmann::json;

// An answer without text still has to be a JSON value in the frame.
std::string_view or_null(std::string_view json_text) { return json_text.empty() ? "null" : json_text; }

std::string answer_frame(std::string_view kind, std::uint64_t id, std::string_view field, std::string_view json_text) {
  // The value is already JSON text, possibly large: placed as it is rather than parsed again.
  return fmt::format(R"({{"kind":"{}","id":{},"{}":{}}})", kind, id, field, or_null(json_text));
}

}  // namespace

Result<InvokeFrame> parse_page_frame(std::string_view text) {
  json frame = json::parse(text, nullptr, false);
  if (frame.is_discarded()) return fail("the frame is not JSON");
  if (!frame.is_object()) return fail("the frame is not an object");
  auto kind = frame.find("kind");
  if (kind == frame.end() || *kind != "invoke") return fail("the frame is not an invoke");
  auto id = frame.find("id");
  if (id == frame.end() || !id->is_number_unsigned()) return fail("the invoke has no id");
  auto cmd = frame.find("cmd");
  if (cmd == frame.end() || !cmd->is_string()) return fail("the invoke names no command");
  auto args = frame.find("args");
  if (args != frame.end() && !args->is_object() && !args->is_null()) return fail("the invoke's arguments are not an object");
  std::string args_json = args == frame.end() || args->is_null() ? "{}" : args->dump();
  return InvokeFrame{id->get<std::uint64_t>(), cmd->get<std::string>(), std::move(args_json)};
}

std::string refusal_frame(std::string_view text, std::string_view why) {
  json frame = json::parse(text, nullptr, false);
  json id = nullptr;
  if (frame.is_object())
    if (auto found = frame.find("id"); found != frame.end() && found->is_number_unsigned()) id = *found;
  return fmt::format(R"({{"kind":"reject","id":{},"error":{}}})", id.dump(), json(why).dump());
}

std::string resolve_frame(std::uint64_t id, std::string_view value_json) { return answer_frame("resolve", id, "value", value_json); }

std::string reject_frame(std::uint64_t id, std::string_view error_json) { return answer_frame("reject", id, "error", error_json); }

std::string event_frame(std::string_view event, std::string_view payload_json) {
  return fmt::format(R"({{"kind":"event","event":{},"payload":{}}})", json(event).dump(), or_null(payload_json));
}

}  // namespace quorbin::host::bridge
