#include "host/event_name.hpp"

#include <algorithm>

namespace quorbin::host {
namespace {

bool allowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
         c == ':' || c == '_';
}

}  // namespace

Result<> check_event_name(std::string_view event) {
  if (event.empty() || !std::ranges::all_of(event, allowed))
    return fail("invalid event name \"{}\": only letters, digits and - / : _ may appear", event);
  return {};
}

}  // namespace quorbin::host
