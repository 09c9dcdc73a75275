#include "util/log_line.hpp"

#include <chrono>

#include <fmt/format.h>

namespace quorbin::log {
namespace {

std::string_view colour_code(Level level) {
  switch (level) {
    case Level::Error: return "\x1b[31m";
    case Level::Warn: return "\x1b[33m";
    case Level::Info: return "\x1b[32m";
    case Level::Debug: return "\x1b[34m";
    case Level::Trace: return "\x1b[35m";
  }
  return "";
}

constexpr std::string_view kColourReset = "\x1b[0m";

}  // namespace

std::string utc_text(util::UtcTime time, TimePrecision precision) {
  using namespace std::chrono;
  auto day = floor<days>(time);
  year_month_day date{day};
  hh_mm_ss clock_time{floor<microseconds>(time - day)};
  auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                          unsigned(date.day()), clock_time.hours().count(), clock_time.minutes().count(),
                          clock_time.seconds().count());
  if (precision == TimePrecision::Microseconds) text += fmt::format(".{:06}", clock_time.subseconds().count());
  text += 'Z';
  return text;
}

std::string_view level_name(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return "WARN";
    case Level::Info: return "INFO";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  return "";
}

std::string format_line(util::UtcTime time, Level level, std::string_view target, std::string_view message,
                        bool colour) {
  auto level_text = fmt::format("{:>5}", level_name(level));
  if (colour) level_text = fmt::format("{}{}{}", colour_code(level), level_text, kColourReset);
  return fmt::format("{} {} {}: {}\n", utc_text(time, TimePrecision::Microseconds), level_text, target, message);
}

}  // namespace quorbin::log
