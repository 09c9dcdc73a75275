// Time texts: both forms the program writes read back to the time they were written from, for
// every time in UtcTime's range (the input's first eight bytes, as nanoseconds); any text the
// reader accepts gives a time whose written form reads back to it; and day arithmetic moves by
// whole days or holds at a bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "check.hpp"
#include "util/time.hpp"

using quorbin::fuzz::check;
namespace util = quorbin::util;

namespace {

void check_written_forms_read_back(util::UtcTime t) {
  check(util::parse_timestamp(util::store_time_text(t)) == t, "the stored form reads back");
  check(util::parse_timestamp(util::json_time_text(t)) == t, "the page's form reads back");
}

// In 128 bits: a span of the whole range does not fit 64.
__int128 nanos_between(util::UtcTime from, util::UtcTime to) {
  return __int128{to.time_since_epoch().count()} - from.time_since_epoch().count();
}

void check_day_arithmetic(util::UtcTime t, std::uint32_t days) {
  const __int128 shift = __int128{days} * util::kSecondsPerDay * 1'000'000'000;
  util::UtcTime later = util::add_days(t, days);
  util::UtcTime earlier = util::subtract_days(t, days);
  check(later == util::UtcTime::max() || nanos_between(t, later) == shift, "add_days adds whole days or holds at the end");
  check(earlier == util::UtcTime::min() || nanos_between(earlier, t) == shift,
        "subtract_days subtracts whole days or holds at the start");
  check(later >= t && earlier <= t, "day arithmetic moves the right way");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int64_t nanos = 0;
  std::uint32_t days = 0;
  std::memcpy(&nanos, data, std::min(size, sizeof nanos));
  if (size > sizeof nanos) std::memcpy(&days, data + sizeof nanos, std::min(size - sizeof nanos, sizeof days));
  util::UtcTime t{util::Nanos{nanos}};
  check_written_forms_read_back(t);
  check_day_arithmetic(t, days);
  check_written_forms_read_back(util::subtract_days(t, days));
  check_written_forms_read_back(util::add_days(t, days));

  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto parsed = util::parse_timestamp(text)) check_written_forms_read_back(*parsed);
  return 0;
}
