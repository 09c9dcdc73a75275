#pragma once
// The program's logging facility: one line per record on standard output, a filter of
// comma-separated directives over module-path targets rooted at "quorbin_lib" (util/log_filter).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace quorbin::log {

enum class Level { Error = 1, Warn, Info, Debug, Trace };

struct Record {
  Level level;
  std::string target;
  std::string message;
};

// Installs the filter named by QUORBIN_LOG (unset: "info,quorbin_lib=debug"; set but empty:
// nothing passes; unparsable: the default) and the colour choice of NO_COLOR, once per process:
// a later call keeps what the first one installed. Until then the default filter applies.
void init_from_environment();

// True when a record of `level` from `target` would go anywhere: the filter lets it through or a
// Capture is alive. Cheap enough to sit in front of every log call.
bool enabled(Level level, std::string_view target);
// Hands the record to every live Capture and, when the filter lets it through, writes its line
// to the output in one piece.
void write(Level level, std::string_view target, std::string_view message);

template <class... Args>
void emit(Level level, std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  if (enabled(level, target)) write(level, target, fmt::format(f, std::forward<Args>(args)...));
}

template <class... Args>
void error(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  emit(Level::Error, target, f, std::forward<Args>(args)...);
}
template <class... Args>
void warn(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  emit(Level::Warn, target, f, std::forward<Args>(args)...);
}
template <class... Args>
void info(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  emit(Level::Info, target, f, std::forward<Args>(args)...);
}
template <class... Args>
void debug(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  emit(Level::Debug, target, f, std::forward<Args>(args)...);
}
template <class... Args>
void trace(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  emit(Level::Trace, target, f, std::forward<Args>(args)...);
}

// Tests: while a capture lives, every record (whatever the filter says) is also kept here.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<Record> records() const;
  // True when some record of `level` has exactly `message`.
  bool has(Level level, std::string_view message) const;

 private:
  friend void write(Level level, std::string_view target, std::string_view message);
  std::vector<Record> records_;
};

// Tests: sends the lines to `output` instead of standard output for the lifetime of the guard.
class ScopedOutput {
 public:
  explicit ScopedOutput(std::FILE* output);
  ~ScopedOutput();
  ScopedOutput(const ScopedOutput&) = delete;
  ScopedOutput& operator=(const ScopedOutput&) = delete;

 private:
  std::FILE* previous_;
};

}  // namespace quorbin::log
