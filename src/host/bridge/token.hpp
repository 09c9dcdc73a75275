#pragma once
// The bridge's secret: whoever shows it (cookie or query) is the program's own page.
#include <string>
#include <string_view>

namespace quorbin::host::bridge {

// 32 bytes from the system's random source, as 64 lower-case hex digits.
std::string new_token();

// Compares in time that does not depend on where the texts differ.
bool same_token(std::string_view shown, std::string_view token);

}  // namespace quorbin::host::bridge
