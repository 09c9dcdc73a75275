#pragma once
// A broken invariant is a crash: crash() records its line through the crash hook and throws
// Crash, which the task runtime and the long-lived threads catch at their boundary. A crash that
// reaches the main loop ends the process with exit code 101.
#include <source_location>
#include <stdexcept>
#include <string>

namespace quorbin {

class Crash : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void crash(const std::string& message, std::source_location where = std::source_location::current());

}  // namespace quorbin
