#include "util/log.hpp"

#include <cstdio>
#include <mutex>

namespace quorbin::log {
namespace {

std::mutex capture_mutex;
std::vector<Record>* captured = nullptr;

}  // namespace

bool enabled(Level, std::string_view) { return true; }

void write(Level level, std::string_view target, std::string_view message) {
  {
    std::lock_guard lock(capture_mutex);
    if (captured) captured->push_back(Record{level, std::string(target), std::string(message)});
  }
  std::fprintf(stdout, "%.*s: %.*s\n", int(target.size()), target.data(), int(message.size()), message.data());
}

Capture::Capture() {
  std::lock_guard lock(capture_mutex);
  captured = new std::vector<Record>();
}

Capture::~Capture() {
  std::lock_guard lock(capture_mutex);
  delete captured;
  captured = nullptr;
}

std::vector<Record> Capture::records() const {
  std::lock_guard lock(capture_mutex);
  return *captured;
}

bool Capture::has(Level level, std::string_view message) const {
  std::lock_guard lock(capture_mutex);
  for (const auto& r : *captured)
    if (r.level == level && r.message == message) return true;
  return false;
}

}  // namespace quorbin::log
