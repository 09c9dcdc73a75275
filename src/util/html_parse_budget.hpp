#pragma once
// How much of an HTML text the HTML parser can be given. Building the tree by the HTML5 rules
// costs time in proportion to the elements open around each tag (scope checks walk the stack of
// open elements, reconstruction walks the list of formatting elements) and to the square of a
// tag's attribute count, so a text of tens of thousands of nested elements would keep the parser
// busy for minutes. A cheap scan estimates that work and finds the tag that passes the budget;
// each reader decides what to do with the rest. Real pages stay far below the budget.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorbin::util {

// In units of one element passed by a scope check; the parser does about 2·10^7 of them in a
// tenth of a second.
inline constexpr std::uint64_t PARSE_WORK_BUDGET = 20'000'000;

// The length of the prefix of `html` to parse: all of it unless the estimate passes the budget.
std::size_t affordable_length(std::string_view html, std::uint64_t budget = PARSE_WORK_BUDGET);

}  // namespace quorbin::util
