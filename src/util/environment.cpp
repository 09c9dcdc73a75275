// POSIX: the environment is bytes, taken as UTF-8 as they are.
#include "util/environment.hpp"

#include <cstdlib>

namespace quorbin::util {

std::optional<std::string> environment_variable(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace quorbin::util
