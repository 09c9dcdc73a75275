#include "util/crash.hpp"

#include "util/log.hpp"

namespace quorbin {

[[noreturn]] void crash(const std::string& message, std::source_location where) {
  log::error("quorbin_lib", "PANIC at {}:{}: {}", where.file_name(), where.line(), message);
  throw Crash(message);
}

}  // namespace quorbin
