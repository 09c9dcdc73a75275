#pragma once
#include <string_view>

#include "util/error.hpp"

namespace quorbin::host {

// An event name is a non-empty run of ASCII letters, digits and '-', '/', ':', '_'.
Result<> check_event_name(std::string_view event);

}  // namespace quorbin::host
