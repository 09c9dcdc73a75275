#pragma once
// What the program's engine needs of the application handle to tell every window something.
// The host's application handle implements it; engine code takes it by reference so that it
// never depends on how the windows are reached.
#include <string>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::host {

class EventSink {
 public:
  virtual ~EventSink() = default;
  // Sends `event` with its JSON payload text to every window. Fails only for an invalid event
  // name or while the host shuts down.
  virtual Result<void> emit(std::string_view event, std::string payload_json) = 0;
};

}  // namespace quorbin::host
