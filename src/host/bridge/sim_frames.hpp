#pragma once
// The /sim channel's binary messages, for requests and replies that carry megabytes (a copy's
// text, a paste's bytes): the bytes travel raw beside a JSON head rather than inside it, with no
// escaping, no base64 and no conversion on either side.
//
//   message = N (4 bytes, unsigned little-endian) + head (N bytes of UTF-8 JSON) + bytes
//
// The head is a request or a reply as a text frame holds it. A value {"bytes": [offset, length]}
// in it stands for `length` of the message's bytes from `offset`, counted from the head's end.
// The lengths are the sender's claims: they are checked against the message, never trusted.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "util/error.hpp"

namespace quorbin::host::bridge {

// The largest /sim message, text or binary; a larger one ends its connection. Twice a page's
// frame: a text's UTF-16 units take twice the bytes of its ASCII characters in a text frame.
inline constexpr std::size_t kMaxSimMessageBytes = std::size_t{32} << 20;

struct SimMessage {
  std::string_view head;
  std::string_view bytes;
};

// The head and the bytes of `message`; fails when it is too short for its head's length.
Result<SimMessage> read_sim_message(std::string_view message);

// The message of `head` followed by each of `parts`, in one allocation.
std::string sim_message(std::string_view head, std::span<const std::span<const std::uint8_t>> parts = {});

// What a {"bytes": [offset, length]} value stands for in `bytes`; fails for a value of another
// shape and for a range beyond them.
Result<std::span<const std::uint8_t>> bytes_at(const nlohmann::json& value, std::string_view bytes);

}  // namespace quorbin::host::bridge
