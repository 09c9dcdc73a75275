#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "util/time.hpp"

namespace quorbin::util {
namespace {

using namespace std::chrono_literals;

// 2026-01-01T00:00:00Z
const UtcTime kNewYear{std::chrono::seconds{1'767'225'600}};

TEST(StoreTimeText, UsesTheFewestOf0369FractionDigits) {
  struct Case {
    Nanos past_second;
    const char* store;
    const char* json;
  } cases[] = {
      {0ns, "2026-01-01T00:00:00+00:00", "2026-01-01T00:00:00Z"},
      {5ms, "2026-01-01T00:00:00.005+00:00", "2026-01-01T00:00:00.005Z"},
      {1us, "2026-01-01T00:00:00.000001+00:00", "2026-01-01T00:00:00.000001Z"},
      {100ns, "2026-01-01T00:00:00.000000100+00:00", "2026-01-01T00:00:00.000000100Z"},
      {123'456'789ns, "2026-01-01T00:00:00.123456789+00:00", "2026-01-01T00:00:00.123456789Z"},
      {1h + 2min + 3s + 40ms, "2026-01-01T01:02:03.040+00:00", "2026-01-01T01:02:03.040Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store_time_text(kNewYear + c.past_second), c.store);
    EXPECT_EQ(json_time_text(kNewYear + c.past_second), c.json);
  }
}

TEST(StoreTimeText, TimesBefore1970SplitIntoDayAndPositiveRemainder) {
  EXPECT_EQ(store_time_text(UtcTime{-1ns}), "1969-12-31T23:59:59.999999999+00:00");
  EXPECT_EQ(store_time_text(UtcTime{-86'400s}), "1969-12-31T00:00:00+00:00");
}

TEST(StoreTimeText, TextOrderIsTimeOrder) {
  // The store compares these texts as plain text; a fraction's length must not upset that.
  UtcTime times[] = {kNewYear, kNewYear + 100ns, kNewYear + 1us, kNewYear + 5ms, kNewYear + 500ms, kNewYear + 1s,
                     kNewYear + 1s + 1ns};
  for (std::size_t i = 1; i < std::size(times); ++i)
    EXPECT_LT(store_time_text(times[i - 1]), store_time_text(times[i])) << i;
}

TEST(ParseTimestamp, AcceptsTheLenientForms) {
  struct Case {
    const char* text;
    UtcTime expected;
  } cases[] = {
      {"2026-01-01T00:00:00Z", kNewYear},
      {"2026-01-01t00:00:00z", kNewYear},
      {"2026-01-01 00:00:00+00:00", kNewYear},
      {"2026-01-01T00:00:00-00:00", kNewYear},
      {"2026-01-01T02:30:00+02:30", kNewYear},
      {"2025-12-31T19:00:00-05:00", kNewYear},
      {"2026-01-01T00:00:00.5Z", kNewYear + 500ms},
      {"2026-01-01T00:00:00.000001+00:00", kNewYear + 1us},
      {"2026-01-01T00:00:00.1234567891234Z", kNewYear + 123'456'789ns},
      {"2025-12-31T23:59:60Z", kNewYear},  // a leap second
      {"2024-02-29T12:00:00Z", UtcTime{std::chrono::sys_days{std::chrono::year{2024} / 2 / 29} + 12h}},
      {"1969-12-31T23:59:59.999999999Z", UtcTime{-1ns}},
  };
  for (const auto& c : cases) {
    auto parsed = parse_timestamp(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST(ParseTimestamp, RefusesWhatIsNotAnRfc3339Time) {
  const char* cases[] = {
      "",
      "2026-01-01",
      "2026-01-01T00:00:00",         // no offset
      "2026-01-01T00:00Z",           // no seconds
      "2026-1-01T00:00:00Z",         // one-digit month
      "2026-13-01T00:00:00Z",        // month 13
      "2025-02-29T00:00:00Z",        // not a leap year
      "2026-01-01T24:00:00Z",        // hour 24
      "2026-01-01T00:60:00Z",        // minute 60
      "2026-01-01T00:00:61Z",        // second 61
      "2026-01-01T00:00:00.Z",       // fraction without digits
      "2026-01-01T00:00:00+2:00",    // one-digit offset hour
      "2026-01-01T00:00:00+24:00",   // offset hour 24
      "2026-01-01T00:00:00+0200",    // offset without colon
      "2026-01-01T00:00:00Z ",       // trailing text
      "2026-01-01X00:00:00Z",        // wrong separator
      "not a time",
      "9999-12-31T23:59:59Z",        // beyond the representable range
  };
  for (const char* text : cases) EXPECT_FALSE(parse_timestamp(text)) << text;
}

TEST(ParseTimestamp, ReadsBackEveryStoreText) {
  // Ordinary times, and the ends of the range, where the first 0.855 s lie below the lowest
  // whole second.
  std::vector<UtcTime> times;
  for (Nanos past : {Nanos{0}, Nanos{5ms}, Nanos{1us}, Nanos{100}, Nanos{999'999'999}}) times.push_back(kNewYear + past);
  for (Nanos past : {Nanos{0}, Nanos{1}, Nanos{854'775'807}, Nanos{854'775'808}, Nanos{1s}})
    times.push_back(UtcTime::min() + past);
  times.push_back(UtcTime::max());
  times.push_back(UtcTime::max() - 854'775'807ns);
  for (UtcTime t : times) {
    EXPECT_EQ(parse_timestamp(store_time_text(t)), t) << store_time_text(t);
    EXPECT_EQ(parse_timestamp(json_time_text(t)), t) << json_time_text(t);
  }
}

TEST(ParseTimestamp, RefusesTheNanosecondsJustOutsideTheRange) {
  EXPECT_FALSE(parse_timestamp("1677-09-21T00:12:43.145224191+00:00"));
  EXPECT_FALSE(parse_timestamp("1677-09-21T00:12:43Z"));
  EXPECT_FALSE(parse_timestamp("2262-04-11T23:47:16.854775808Z"));
}

TEST(DayArithmetic, ADayIsExactly86400Seconds) {
  EXPECT_EQ(add_days(kNewYear, 30) - kNewYear, 30 * 86'400s);
  EXPECT_EQ(kNewYear - subtract_days(kNewYear, 365), 365 * 86'400s);
  EXPECT_EQ(add_days(kNewYear, 0), kNewYear);
}

TEST(DayArithmetic, HugeCountsSaturateAndStillFormat) {
  constexpr auto kMaxDays = std::numeric_limits<std::uint32_t>::max();
  UtcTime late = add_days(kNewYear, kMaxDays);
  UtcTime early = subtract_days(kNewYear, kMaxDays);
  EXPECT_EQ(late, UtcTime::max());
  EXPECT_EQ(early, UtcTime::min());
  // The saturated bounds still make store texts that sort around every ordinary time.
  EXPECT_EQ(store_time_text(early), "1677-09-21T00:12:43.145224192+00:00");
  EXPECT_EQ(store_time_text(late), "2262-04-11T23:47:16.854775807+00:00");
  EXPECT_LT(store_time_text(early), store_time_text(kNewYear));
  EXPECT_GT(store_time_text(late), store_time_text(kNewYear));
  // Moving back from a saturated bound works as ordinary arithmetic.
  EXPECT_EQ(UtcTime::max() - subtract_days(UtcTime::max(), 1), 86'400s);
}

}  // namespace
}  // namespace quorbin::util
