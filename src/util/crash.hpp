#pragma once
// A broken invariant is a crash: crash() runs the crash hook chain with its message and site and
// throws Crash. The task runtime and the long-lived threads end at contain_crash(); the main
// thread ends the process at exit_on_crash() with exit code 101. Any other exception that escapes
// one of those boundaries is a crash as well, recorded at the boundary.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quorbin {

inline constexpr int kCrashExitCode = 101;

// Thrown by crash() once the hooks have run; throw it only through crash().
class Crash : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CrashReport {
  std::string_view file;
  std::uint_least32_t line;
  // Absent when what crashed carries no text, e.g. a thrown int.
  std::optional<std::string_view> message;
};

// Runs on the crashing thread, possibly on several threads at once.
using CrashHook = std::function<void(const CrashReport&)>;

// Replaces the whole hook chain.
void set_crash_hook(CrashHook hook);

// Puts panic_log_hook in front of the hook installed so far (the default report on standard
// error when none was), which then runs after it for every crash.
void install_panic_log_hook();

// The folder of panic.log: "Quorbin" under LOCALAPPDATA, or under the temporary directory when
// that is unset or empty; none when neither is known.
std::optional<std::filesystem::path> crash_log_folder();

// Appends "[2025-01-31T08:15:02Z] PANIC at file:line: message\n" to panic.log in the folder
// "Quorbin" under LOCALAPPDATA (the temporary directory when unset) and logs the same line at
// ERROR. Recording never fails in turn: what cannot be written is skipped.
void panic_log_hook(const CrashReport& report) noexcept;

[[noreturn]] void crash(const std::string& message, std::source_location where = std::source_location::current());

namespace detail {
// Runs the hooks for an exception that escaped a boundary at `where`, unless it is a Crash, for
// which crash() ran them already.
void record_escaped(std::exception_ptr escaped, std::source_location where) noexcept;
[[noreturn]] void exit_after_crash() noexcept;
}  // namespace detail

// Runs a task's or a thread's body: a crash escaping it ends only this body. True when the body
// ran to its end.
template <class Body>
bool contain_crash(Body&& body, std::source_location where = std::source_location::current()) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (...) {
    detail::record_escaped(std::current_exception(), where);
    return false;
  }
}

// Runs the main thread's body: a crash escaping it ends the process with kCrashExitCode.
template <class Body>
void exit_on_crash(Body&& body, std::source_location where = std::source_location::current()) {
  if (!contain_crash(std::forward<Body>(body), where)) detail::exit_after_crash();
}

}  // namespace quorbin
