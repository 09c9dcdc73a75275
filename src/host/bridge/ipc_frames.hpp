#pragma once
// The IPC frames between a page and the host, one JSON text per WebSocket message:
//   page → host  {"kind":"invoke","id":7,"cmd":"list_items","args":{"limit":500}}
//   host → page  {"kind":"resolve","id":7,"value":…}   {"kind":"reject","id":7,"error":…}
//                {"kind":"event","event":"clipboard-updated","payload":…}
// A page's own emit is the invoke of "plugin:event|emit" with {"event","payload"}.
#include <cstdint>
#include <string>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::host::bridge {

// The largest page → host frame; a larger one ends its connection.
inline constexpr std::size_t kMaxPageFrameBytes = std::size_t{16} << 20;

struct InvokeFrame {
  std::uint64_t id = 0;
  std::string cmd;
  std::string args_json;  // an object as the page wrote it; {} when the page sent none
};

// Fails for anything but a well-formed invoke frame.
Result<InvokeFrame> parse_page_frame(std::string_view text);
// The reject frame for a page frame that parse_page_frame refused with `why`: the frame's "id" when
// it has a readable one, else null.
std::string refusal_frame(std::string_view text, std::string_view why);

// `value_json` and `error_json` are JSON texts as the responder gave them.
std::string resolve_frame(std::uint64_t id, std::string_view value_json);
std::string reject_frame(std::uint64_t id, std::string_view error_json);
std::string event_frame(std::string_view event, std::string_view payload_json);

}  // namespace quorbin::host::bridge
