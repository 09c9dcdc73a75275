#include "host/bridge/sim_frames.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::host::bridge {

namespace {
constexpr std::size_t kLengthBytes = 4;
}  // namespace

Result<SimMessage> read_sim_message(std::string_view message) {
  if (message.size() < kLengthBytes) return fail("the binary message is shorter than its head's length");
  std::size_t head_size = 0;
  for (std::size_t i = 0; i < kLengthBytes; ++i) head_size |= std::size_t{static_cast<std::uint8_t>(message[i])} << (8 * i);
  const auto rest = message.substr(kLengthBytes);
  if (head_size > rest.size())
    return fail("the binary message's head of {} bytes is longer than the {} bytes after its length", head_size, rest.size());
  return SimMessage{rest.substr(0, head_size), rest.substr(head_size)};
}

std::string sim_message(std::string_view head, std::span<const std::span<const std::uint8_t>> parts) {
  std::size_t size = kLengthBytes + head.size();
  for (const auto& part : parts) size += part.size();
  std::string message;
  message.reserve(size);
  for (std::size_t i = 0; i < kLengthBytes; ++i) message += static_cast<char>((head.size() >> (8 * i)) & 0xFF);
  message += head;
  for (const auto& part : parts) message.append(reinterpret_cast<const char*>(part.data()), part.size());
  return message;
}

Result<std::span<const std::uint8_t>> bytes_at(const nlohmann::json& value, std::string_view bytes) {
  const auto* range = value.is_object() && value.contains("bytes") ? &value.at("bytes") : nullptr;
  if (!range || !range->is_array() || range->size() != 2 || !range->at(0).is_number_unsigned() ||
      !range->at(1).is_number_unsigned())
    return fail("a bytes value is not [offset, length]");
  const auto offset = range->at(0).get<std::uint64_t>();
  const auto length = range->at(1).get<std::uint64_t>();
  if (offset > bytes.size() || length > bytes.size() - offset)
    return fail("the bytes [{}, {}] are beyond the message's {} bytes", offset, length, bytes.size());
  return std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset, length);
}

}  // namespace quorbin::host::bridge
