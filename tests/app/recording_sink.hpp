#pragma once
// An event sink that keeps what was emitted, for tests of the code that tells every window.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/events.hpp"

namespace quorbin::test {

struct EmittedEvent {
  std::string event;
  std::string payload;
  friend bool operator==(const EmittedEvent&, const EmittedEvent&) = default;
};

class RecordingSink : public host::EventSink {
 public:
  Result<void> emit(std::string_view event, std::string payload_json) override {
    std::lock_guard lock(mutex_);
    events_.push_back({std::string(event), std::move(payload_json)});
    if (fail_next_) {
      fail_next_ = false;
      return fail("the host is shutting down");
    }
    return {};
  }

  std::vector<EmittedEvent> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  // The next emit is recorded but reported as failed.
  void fail_next() {
    std::lock_guard lock(mutex_);
    fail_next_ = true;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<EmittedEvent> events_;
  bool fail_next_ = false;
};

}  // namespace quorbin::test
