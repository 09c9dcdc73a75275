#pragma once
// A hand-over from a second start as it travels to the running instance: the magic, the
// argument count, each argument and then the working folder, every text preceded by its length;
// counts and lengths are 32-bit little-endian. The running instance answers with one byte.
#include <cstddef>
#include <string>
#include <string_view>

#include "host/single_instance.hpp"
#include "util/error.hpp"

namespace quorbin::host {

inline constexpr char kHandoverReceived = 'K';
inline constexpr std::size_t kMaxHandoverBytes = 1 << 20;

std::string encode_handover(const Handover& handover);
Result<Handover> decode_handover(std::string_view bytes);

}  // namespace quorbin::host
