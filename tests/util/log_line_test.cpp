#include <gtest/gtest.h>

#include "util/log_line.hpp"

namespace quorbin::log {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// 2025-01-31T08:15:02.123456789Z
const util::UtcTime kTime = sys_days{2025y / January / 31} + 8h + 15min + 2s + 123456789ns;

TEST(LogLine, TimeLevelTargetAndMessageWithColourCodesAroundThePaddedLevel) {
  struct Case {
    Level level;
    const char* plain;
    const char* coloured;
  } cases[] = {
      {Level::Error, "2025-01-31T08:15:02.123456Z ERROR quorbin_lib::store: disk full\n",
       "2025-01-31T08:15:02.123456Z \x1b[31mERROR\x1b[0m quorbin_lib::store: disk full\n"},
      {Level::Warn, "2025-01-31T08:15:02.123456Z  WARN quorbin_lib::store: disk full\n",
       "2025-01-31T08:15:02.123456Z \x1b[33m WARN\x1b[0m quorbin_lib::store: disk full\n"},
      {Level::Info, "2025-01-31T08:15:02.123456Z  INFO quorbin_lib::store: disk full\n",
       "2025-01-31T08:15:02.123456Z \x1b[32m INFO\x1b[0m quorbin_lib::store: disk full\n"},
      {Level::Debug, "2025-01-31T08:15:02.123456Z DEBUG quorbin_lib::store: disk full\n",
       "2025-01-31T08:15:02.123456Z \x1b[34mDEBUG\x1b[0m quorbin_lib::store: disk full\n"},
      {Level::Trace, "2025-01-31T08:15:02.123456Z TRACE quorbin_lib::store: disk full\n",
       "2025-01-31T08:15:02.123456Z \x1b[35mTRACE\x1b[0m quorbin_lib::store: disk full\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_line(kTime, c.level, "quorbin_lib::store", "disk full", false), c.plain);
    EXPECT_EQ(format_line(kTime, c.level, "quorbin_lib::store", "disk full", true), c.coloured);
  }
}

TEST(LogLine, UtcTextCutsTheFractionToItsPrecision) {
  struct Case {
    util::UtcTime time;
    TimePrecision precision;
    const char* text;
  } cases[] = {
      {kTime, TimePrecision::Seconds, "2025-01-31T08:15:02Z"},
      {kTime, TimePrecision::Microseconds, "2025-01-31T08:15:02.123456Z"},
      {sys_days{2024y / December / 31} + 23h + 59min + 59s + 999999999ns, TimePrecision::Seconds,
       "2024-12-31T23:59:59Z"},
      {sys_days{2024y / December / 31} + 23h + 59min + 59s + 999999999ns, TimePrecision::Microseconds,
       "2024-12-31T23:59:59.999999Z"},
      {sys_days{2024y / February / 29} + 7ns, TimePrecision::Microseconds, "2024-02-29T00:00:00.000000Z"},
      {util::UtcTime{} - 500ms, TimePrecision::Microseconds, "1969-12-31T23:59:59.500000Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(utc_text(c.time, c.precision), c.text);
}

}  // namespace
}  // namespace quorbin::log
