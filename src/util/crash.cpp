#include "util/crash.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "util/clock.hpp"
#include "util/environment.hpp"
#include "util/log.hpp"
#include "util/log_line.hpp"
#include "util/open_file.hpp"
#include "util/path_text.hpp"

namespace quorbin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoText = "<non-string panic>";

void default_crash_hook(const CrashReport& report) {
  auto text = fmt::format("crashed at {}:{}: {}\n", report.file, report.line, report.message.value_or(kNoText));
  std::fwrite(text.data(), 1, text.size(), stderr);
}

// Read without a lock: a crashing thread copies the chain out and runs it with nothing held.
std::atomic<std::shared_ptr<const CrashHook>> installed_hook;

void run_crash_hook(const CrashReport& report) noexcept {
  try {
    auto hook = installed_hook.load();
    if (hook)
      (*hook)(report);
    else
      default_crash_hook(report);
  } catch (...) {
    // A hook that fails must not turn one crash into another.
  }
}

std::string crash_line(const CrashReport& report) {
  return fmt::format("[{}] PANIC at {}:{}: {}\n", log::utc_text(util::clock().now_utc(), log::TimePrecision::Seconds),
                     report.file, report.line, report.message.value_or(kNoText));
}

// Unbuffered, so that each write goes to the system and one interrupted by a signal is retried.
void write_whole(std::FILE* file, std::string_view text) {
  std::setvbuf(file, nullptr, _IONBF, 0);
  while (!text.empty()) {
    errno = 0;
    text.remove_prefix(std::fwrite(text.data(), 1, text.size(), file));
    if (errno != EINTR) return;
    std::clearerr(file);
  }
}

// Every crash opens, appends to and closes the file by itself, so crashes on several threads
// need no lock between them. Every failure here is dropped: the line is still logged.
void append_to_crash_log(std::string_view line) noexcept {
  try {
    auto folder = crash_log_folder();
    if (!folder) return;
    std::error_code error;
    fs::create_directories(*folder, error);
    if (error) return;
    std::FILE* file = util::open_file(*folder / "panic.log", "ab");
    if (file == nullptr) return;
    write_whole(file, line);
    std::fclose(file);
  } catch (...) {
    // Out of memory while building the path: nothing more to be done for the file.
  }
}

}  // namespace

std::optional<fs::path> crash_log_folder() {
  const auto local = util::environment_variable("LOCALAPPDATA");
  // An empty value names no folder; taking it as one would scatter logs into the working folder.
  if (local && !local->empty()) return util::path_from_utf8(*local) / "Quorbin";
  std::error_code error;
  auto temp = fs::temp_directory_path(error);
  if (error) return std::nullopt;
  return temp / "Quorbin";
}

void set_crash_hook(CrashHook hook) { installed_hook.store(std::make_shared<const CrashHook>(std::move(hook))); }

void install_panic_log_hook() {
  std::shared_ptr<const CrashHook> previous = installed_hook.load();
  set_crash_hook([previous](const CrashReport& report) {
    panic_log_hook(report);
    if (previous)
      (*previous)(report);
    else
      default_crash_hook(report);
  });
}

void panic_log_hook(const CrashReport& report) noexcept {
  try {
    auto line = crash_line(report);
    append_to_crash_log(line);
    log::error("quorbin_lib", "{}", line);
  } catch (...) {
    // Recording a crash must never raise a second one.
  }
}

[[noreturn]] void crash(const std::string& message, std::source_location where) {
  run_crash_hook(CrashReport{where.file_name(), where.line(), message});
  throw Crash(message);
}

namespace detail {

void record_escaped(std::exception_ptr escaped, std::source_location where) noexcept {
  try {
    std::rethrow_exception(escaped);
  } catch (const Crash&) {
    // crash() ran the hooks before it threw.
  } catch (const std::exception& e) {
    run_crash_hook(CrashReport{where.file_name(), where.line(), e.what()});
  } catch (...) {
    run_crash_hook(CrashReport{where.file_name(), where.line(), std::nullopt});
  }
}

void exit_after_crash() noexcept {
  // _Exit, not exit: other threads may still be running, and static destructors would pull
  // their state from under them.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(kCrashExitCode);
}

}  // namespace detail
}  // namespace quorbin
