#include "util/json_number.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "util/ascii.hpp"

namespace quorbin::json {
namespace {

// The decimal exponent of the number's first significant digit, saturated far beyond any
// double's range. Only its sign matters: a number that does not fit a double lies either above
// 1e308 or below 1e-307.
long long leading_exponent(std::string_view text) {
  constexpr long long kSaturated = 1'000'000'000'000LL;
  std::size_t i = text.starts_with('-') ? 1 : 0;
  std::size_t int_begin = i;
  while (i < text.size() && util::is_ascii_digit(text[i])) ++i;
  long long lead = static_cast<long long>(i - int_begin) - 1;
  if (text[int_begin] == '0') {  // "0.000123": count the fraction's leading zeros
    lead = -1;
    if (i < text.size() && text[i] == '.') {
      for (++i; i < text.size() && text[i] == '0'; ++i) --lead;
    }
  }
  while (i < text.size() && text[i] != 'e' && text[i] != 'E') ++i;
  long long exponent = 0;
  if (i < text.size()) {
    ++i;
    bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), kSaturated);
    if (negative) exponent = -exponent;
  }
  lead = std::clamp(lead, -kSaturated, kSaturated);
  return lead + exponent;
}

}  // namespace

IntegerText parse_integer(std::string_view text) {
  IntegerText out{text.starts_with('-'), std::nullopt};
  std::string_view digits = text.substr(out.negative ? 1 : 0);
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc{} && ptr == digits.data() + digits.size()) out.magnitude = value;
  return out;
}

std::optional<double> parse_double(std::string_view text) {
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) return value;
  // from_chars reports overflow and underflow alike.
  if (leading_exponent(text) > 0) return std::nullopt;
  return text.starts_with('-') ? -0.0 : 0.0;
}

}  // namespace quorbin::json
