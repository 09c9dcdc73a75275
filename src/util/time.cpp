#include "util/time.hpp"

#include <chrono>

namespace quorbin::util {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

struct Split {
  std::int64_t quotient;
  std::int64_t remainder;  // 0 <= remainder < divisor
};

// Floor division: times before 1970 must still split into a day and a non-negative remainder.
// Written so that it cannot overflow even at the ends of the 64-bit range.
Split floor_divide(std::int64_t value, std::int64_t divisor) {
  Split s{value / divisor, value % divisor};
  if (s.remainder < 0) {
    s.remainder += divisor;
    s.quotient -= 1;
  }
  return s;
}

// Writes `value` as exactly `width` decimal digits ending just before `end`.
void put_digits(char* end, std::int64_t value, int width) {
  for (int i = 0; i < width; ++i) {
    *--end = char('0' + value % 10);
    value /= 10;
  }
}

// Works in whole seconds and a separate fraction so that no step can overflow, even at the
// bounds of UtcTime that day arithmetic saturates to. The digits are placed by hand: a list
// formats two times for each of hundreds of items.
std::string format_time(UtcTime t, std::string_view offset) {
  auto [secs, frac] = floor_divide(t.time_since_epoch().count(), kNanosPerSecond);
  auto [day, sod] = floor_divide(secs, kSecondsPerDay);
  year_month_day ymd{sys_days{days{day}}};

  // The fewest of 0, 3, 6 or 9 fraction digits that hold the time exactly.
  int fraction_digits = 9;
  if (frac == 0) {
    fraction_digits = 0;
  } else if (frac % 1'000'000 == 0) {
    fraction_digits = 3;
    frac /= 1'000'000;
  } else if (frac % 1'000 == 0) {
    fraction_digits = 6;
    frac /= 1'000;
  }

  char text[] = "0000-00-00T00:00:00.000000000";
  put_digits(text + 4, int(ymd.year()), 4);
  put_digits(text + 7, unsigned(ymd.month()), 2);
  put_digits(text + 10, unsigned(ymd.day()), 2);
  put_digits(text + 13, sod / 3600, 2);
  put_digits(text + 16, sod / 60 % 60, 2);
  put_digits(text + 19, sod % 60, 2);
  put_digits(text + 20 + fraction_digits, frac, fraction_digits);
  std::string out(text, std::size_t(fraction_digits ? 20 + fraction_digits : 19));
  out += offset;
  return out;
}

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  // Exactly `count` ASCII digits as a number.
  std::optional<int> digits(std::size_t count) {
    if (text_.size() - pos_ < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      char c = text_[pos_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    pos_ += count;
    return value;
  }

  bool take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool take_any(std::string_view set) {
    if (pos_ < text_.size() && set.find(text_[pos_]) != std::string_view::npos) {
      ++pos_;
      return true;
    }
    return false;
  }

  // One or more digits as nanoseconds; digits past the ninth are read and dropped.
  std::optional<std::int64_t> fraction() {
    std::int64_t value = 0;
    std::size_t count = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      if (count < 9) value = value * 10 + (text_[pos_] - '0');
      ++count;
      ++pos_;
    }
    if (count == 0) return std::nullopt;
    for (std::size_t i = count; i < 9; ++i) value *= 10;
    return value;
  }

  bool at_end() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The offset east of UTC in seconds, or none.
std::optional<std::int64_t> parse_offset(Cursor& in) {
  if (in.take_any("Zz")) return 0;
  int sign;
  if (in.take('+')) {
    sign = 1;
  } else if (in.take('-')) {
    sign = -1;
  } else {
    return std::nullopt;
  }
  auto hours = in.digits(2);
  if (!hours || *hours > 23 || !in.take(':')) return std::nullopt;
  auto minutes = in.digits(2);
  if (!minutes || *minutes > 59) return std::nullopt;
  return sign * (*hours * 3600 + *minutes * 60);
}

UtcTime saturating_shift(UtcTime t, std::int64_t direction, std::uint32_t count) {
  std::int64_t delta = static_cast<std::int64_t>(count) * kSecondsPerDay;
  std::int64_t result;
  bool overflow = __builtin_mul_overflow(delta, kNanosPerSecond, &delta) ||
                  __builtin_add_overflow(t.time_since_epoch().count(), direction * delta, &result);
  if (overflow) return direction > 0 ? UtcTime::max() : UtcTime::min();
  return UtcTime{Nanos{result}};
}

}  // namespace

std::string store_time_text(UtcTime t) { return format_time(t, "+00:00"); }

std::string json_time_text(UtcTime t) { return format_time(t, "Z"); }

std::optional<UtcTime> parse_timestamp(std::string_view text) {
  Cursor in(text);
  auto year = in.digits(4);
  if (!year || !in.take('-')) return std::nullopt;
  auto month = in.digits(2);
  if (!month || !in.take('-')) return std::nullopt;
  auto day = in.digits(2);
  if (!day || !in.take_any("Tt ")) return std::nullopt;
  auto hour = in.digits(2);
  if (!hour || !in.take(':')) return std::nullopt;
  auto minute = in.digits(2);
  if (!minute || !in.take(':')) return std::nullopt;
  auto second = in.digits(2);
  if (!second) return std::nullopt;
  std::int64_t nanos = 0;
  if (in.take('.')) {
    auto fraction = in.fraction();
    if (!fraction) return std::nullopt;
    nanos = *fraction;
  }
  auto offset = parse_offset(in);
  if (!offset || !in.at_end()) return std::nullopt;

  year_month_day ymd{std::chrono::year{*year}, std::chrono::month(unsigned(*month)), std::chrono::day(unsigned(*day))};
  // Second 60 is RFC 3339's leap second; it reads as the first second of the next minute.
  if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;

  std::int64_t secs = sys_days{ymd}.time_since_epoch().count() * kSecondsPerDay + *hour * 3600 + *minute * 60 +
                      *second - *offset;
  // Before 1970 the fraction is taken from the next second up, so that the times whose whole
  // seconds alone lie below the range (its first 0.855 s) still read back.
  if (secs < 0 && nanos > 0) {
    secs += 1;
    nanos -= kNanosPerSecond;
  }
  std::int64_t total;
  if (__builtin_mul_overflow(secs, kNanosPerSecond, &total) || __builtin_add_overflow(total, nanos, &total))
    return std::nullopt;
  return UtcTime{Nanos{total}};
}

UtcTime add_days(UtcTime t, std::uint32_t days) { return saturating_shift(t, 1, days); }

UtcTime subtract_days(UtcTime t, std::uint32_t days) { return saturating_shift(t, -1, days); }

}  // namespace quorbin::util
