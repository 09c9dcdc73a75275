#pragma once
// Values of JSON number texts that the strict reader has already checked against the grammar.
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorbin::json {

// A JSON integer text ("-12", "0"): its sign and magnitude; no magnitude when it needs more than
// 64 bits.
struct IntegerText {
  bool negative;
  std::optional<std::uint64_t> magnitude;
};
IntegerText parse_integer(std::string_view text);

// The nearest double of any JSON number text; values too small for a double read as zero of the
// number's sign, and none means that the value is too large for one.
std::optional<double> parse_double(std::string_view text);

}  // namespace quorbin::json
