#include "util/log.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "util/clock.hpp"
#include "util/log_filter.hpp"
#include "util/log_line.hpp"

namespace quorbin::log {
namespace {

struct Settings {
  Filter filter;
  bool colour;
};

bool colour_wanted() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color == nullptr || *no_color == '\0';
}

Settings settings_from_environment() { return Settings{filter_from_variable(std::getenv("QUORBIN_LOG")), colour_wanted()}; }

// Set once by init_from_environment and never freed: records may be written until the process
// ends, from threads that outlive every static destructor.
std::atomic<const Settings*> installed{nullptr};

const Settings& settings() {
  if (const Settings* s = installed.load(std::memory_order_acquire)) return *s;
  // Never destroyed: threads that run until the process ends still log while statics go.
  static const auto* before_init = new Settings{Filter::default_filter(), colour_wanted()};
  return *before_init;
}

std::atomic<std::FILE*> output_override{nullptr};

std::FILE* output() {
  std::FILE* o = output_override.load(std::memory_order_acquire);
  return o ? o : stdout;
}

// Lock order: captures_mutex is a leaf; nothing else is taken while it is held.
std::mutex captures_mutex;
std::vector<Capture*> live_captures;
std::atomic<int> live_capture_count{0};

void write_line(std::FILE* out, std::string_view line) {
  // One fwrite per line: each stdio call holds the stream's own lock, so a record's line stays
  // whole against every other writer of the stream, ours or not.
  std::fwrite(line.data(), 1, line.size(), out);
  std::fflush(out);
}

}  // namespace

void init_from_environment() {
  auto fresh = std::make_unique<Settings>(settings_from_environment());
  const Settings* expected = nullptr;
  if (installed.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel)) fresh.release();
}

bool enabled(Level level, std::string_view target) {
  return live_capture_count.load(std::memory_order_relaxed) > 0 || settings().filter.allows(level, target);
}

void write(Level level, std::string_view target, std::string_view message) {
  if (live_capture_count.load(std::memory_order_relaxed) > 0) {
    std::lock_guard lock(captures_mutex);
    for (Capture* c : live_captures) c->records_.push_back(Record{level, std::string(target), std::string(message)});
  }
  const Settings& s = settings();
  if (!s.filter.allows(level, target)) return;
  write_line(output(), format_line(util::clock().now_utc(), level, target, message, s.colour));
}

Capture::Capture() {
  std::lock_guard lock(captures_mutex);
  live_captures.push_back(this);
  live_capture_count.fetch_add(1, std::memory_order_relaxed);
}

Capture::~Capture() {
  std::lock_guard lock(captures_mutex);
  std::erase(live_captures, this);
  live_capture_count.fetch_sub(1, std::memory_order_relaxed);
}

std::vector<Record> Capture::records() const {
  std::lock_guard lock(captures_mutex);
  return records_;
}

bool Capture::has(Level level, std::string_view message) const {
  std::lock_guard lock(captures_mutex);
  return std::ranges::any_of(records_, [&](const Record& r) { return r.level == level && r.message == message; });
}

ScopedOutput::ScopedOutput(std::FILE* output) : previous_(output_override.exchange(output)) {}
ScopedOutput::~ScopedOutput() { output_override.store(previous_); }

}  // namespace quorbin::log
