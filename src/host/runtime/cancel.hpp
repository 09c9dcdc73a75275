#pragma once
// How a stopping runtime ends its tasks: every wait a task makes (a sleep, a channel send or
// receive) watches the stop token of the runtime the task runs on, found through the running
// thread. Once the runtime stops, the wait throws Cancelled, which unwinds the task to its
// boundary; outside a task nothing can cancel a wait.
#include <stop_token>

namespace quorbin::host::runtime {

// Deliberately not a std::exception, so that a task catching std::exception does not swallow it.
struct Cancelled {};

// The stop token of the task running on this thread; an empty one outside tasks.
std::stop_token current_stop_token();

// Makes `token` the current one of this thread for the scope's lifetime (the runtime's workers).
// The scope holds the token; the thread only points at the innermost scope's.
class StopTokenScope {
 public:
  explicit StopTokenScope(std::stop_token token);
  ~StopTokenScope();
  StopTokenScope(const StopTokenScope&) = delete;
  StopTokenScope& operator=(const StopTokenScope&) = delete;

 private:
  std::stop_token token_;
  const std::stop_token* previous_;
};

}  // namespace quorbin::host::runtime
