#pragma once
// Environment variables whose values may be any text, such as folders in the user's profile.
#include <optional>
#include <string>
#include <string_view>

namespace quorbin::util {

// The value of the variable `name` (ASCII) as UTF-8, or none when it is unset. Windows keeps the
// environment in UTF-16; its narrow copy is in the code page, which cannot hold every name.
std::optional<std::string> environment_variable(std::string_view name);

}  // namespace quorbin::util
