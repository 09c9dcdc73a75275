#pragma once
// The text of one log record and the UTC time texts that the log and the crash log share.
#include <string>
#include <string_view>

#include "util/clock.hpp"
#include "util/log.hpp"

namespace quorbin::log {

enum class TimePrecision { Seconds, Microseconds };

// RFC 3339 in UTC with the suffix Z: "2025-01-31T08:15:02Z" or "2025-01-31T08:15:02.123456Z".
// The fraction is cut, not rounded, so a time never reads later than it was.
std::string utc_text(util::UtcTime time, TimePrecision precision);

// "TRACE" … "ERROR".
std::string_view level_name(Level level);

// "2025-01-31T08:15:02.123456Z  INFO quorbin_lib::store: message\n": the level right-aligned in
// five characters and, with `colour`, wrapped in the terminal colour of its level.
std::string format_line(util::UtcTime time, Level level, std::string_view target, std::string_view message,
                        bool colour);

}  // namespace quorbin::log
