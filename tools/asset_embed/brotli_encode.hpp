#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "util/error.hpp"

namespace quorbin::tools {

// Brotli at its highest quality: the table is built once and read on every request.
Result<std::vector<std::uint8_t>> brotli_compress(std::string_view bytes);

}  // namespace quorbin::tools
