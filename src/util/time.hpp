#pragma once
// The two text forms of a UTC time and the day arithmetic of retention and expiry.
//
// The store compares and orders times as plain text, so every time written to the database must
// come from store_time_text: one formatter, one shape.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/clock.hpp"

namespace quorbin::util {

inline constexpr std::int64_t kSecondsPerDay = 86'400;

// RFC 3339 with the offset written "+00:00"; the fraction has 0, 3, 6 or 9 digits, the fewest
// that hold the time exactly.
std::string store_time_text(UtcTime t);

// The same text with "Z" in place of "+00:00", for JSON toward the page.
std::string json_time_text(UtcTime t);

// An RFC 3339 time, read leniently: 'T', 't' or a space between date and time, any number of
// fraction digits (those past nanoseconds are dropped), 'Z', 'z' or a numeric offset, which is
// converted to UTC. None when the text does not parse or the time lies outside UtcTime's range.
std::optional<UtcTime> parse_timestamp(std::string_view text);

// t plus or minus whole days of exactly 86,400 s. A result beyond UtcTime's range is held at its
// bound, so a hand-edited retention of billions of days cannot overflow.
UtcTime add_days(UtcTime t, std::uint32_t days);
UtcTime subtract_days(UtcTime t, std::uint32_t days);

}  // namespace quorbin::util
