#include "host/bridge/ipc_frames.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "util/json_members.hpp"
#include "util/json_reader.hpp"

namespace quorbin::host::bridge {
namespace {

// An answer without text still has to be a JSON value in the frame.
std::string_view or_null(std::string_view json_text) { return json_text.empty() ? "null" : json_text; }

std::string answer_frame(std::string_view kind, std::uint64_t id, std::string_view field, std::string_view json_text) {
  // The value is already JSON text, possibly large: placed as it is rather than parsed again.
  return fmt::format(R"({{"kind":"{}","id":{},"{}":{}}})", kind, id, field, or_null(json_text));
}

// The frame's member `key` read as a T: none when absent; the refusal names the key.
template <class T>
Result<std::optional<T>> frame_member(const json::Members& frame, std::string_view key) {
  auto text = frame.find(key);
  if (!text) return std::unexpected(text.error().prefixed("the frame"));
  if (!*text) return std::optional<T>{};
  auto value = json::decode<T>(**text);
  if (!value) return std::unexpected(value.error().prefixed(fmt::format("the frame's {}", key)));
  return std::optional<T>(std::move(*value));
}

}  // namespace

// Read by the strict reader, and the arguments kept as the page wrote them: the command's own
// reading must still see a key that the page gave twice.
Result<InvokeFrame> parse_page_frame(std::string_view text) {
  auto frame = json::Members::read(text);
  if (!frame) {
    // The page is told which of the three it was: no JSON at all, JSON but no object, or an
    // object the strict reader refuses (a key given twice among them).
    const auto lenient = nlohmann::json::parse(text, nullptr, false);
    if (lenient.is_discarded()) return fail("the frame is not JSON");
    if (!lenient.is_object()) return fail("the frame is not an object");
    return std::unexpected(frame.error().prefixed("the frame"));
  }
  auto kind = frame_member<std::string>(*frame, "kind");
  if (!kind) return std::unexpected(kind.error());
  if (*kind != "invoke") return fail("the frame is not an invoke");
  auto id = frame_member<std::uint64_t>(*frame, "id");
  if (!id) return std::unexpected(id.error());
  if (!*id) return fail("the invoke has no id");
  auto cmd = frame_member<std::string>(*frame, "cmd");
  if (!cmd) return std::unexpected(cmd.error());
  if (!*cmd) return fail("the invoke names no command");
  auto args = frame->find("args");
  if (!args) return std::unexpected(args.error().prefixed("the frame"));
  std::string_view args_json = !*args || **args == "null" ? std::string_view("{}") : **args;
  if (args_json.front() != '{') return fail("the invoke's arguments are not an object");
  return InvokeFrame{**id, std::move(**cmd), std::string(args_json)};
}

std::string refusal_frame(std::string_view text, std::string_view why) {
  const auto frame = nlohmann::json::parse(text, nullptr, false);
  nlohmann::json id = nullptr;
  if (frame.is_object())
    if (auto found = frame.find("id"); found != frame.end() && found->is_number_unsigned()) id = *found;
  return fmt::format(R"({{"kind":"reject","id":{},"error":{}}})", id.dump(), nlohmann::json(why).dump());
}

std::string resolve_frame(std::uint64_t id, std::string_view value_json) { return answer_frame("resolve", id, "value", value_json); }

std::string reject_frame(std::uint64_t id, std::string_view error_json) { return answer_frame("reject", id, "error", error_json); }

std::string event_frame(std::string_view event, std::string_view payload_json) {
  return fmt::format(R"({{"kind":"event","event":{},"payload":{}}})", nlohmann::json(event).dump(), or_null(payload_json));
}

}  // namespace quorbin::host::bridge
