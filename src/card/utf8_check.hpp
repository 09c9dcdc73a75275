#pragma once
// Validation of bytes that must be UTF-8 text, with the error texts the vault reports: "invalid
// utf-8 sequence of {} bytes from index {}" or "incomplete utf-8 byte sequence from index {}".
#include <string>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::card {

// The bytes as text when they are valid UTF-8.
Result<std::string> utf8_text(std::string_view bytes);

}  // namespace quorbin::card
