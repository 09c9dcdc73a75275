#pragma once
// The check both readers of HTML share: a parse of any text keeps to the parser's limits, and its
// memory grows no faster than its length, with the reopening of formatting elements bounded by
// HTML's own rule once no attribute tells them apart.
#include <cstddef>
#include <string_view>

#include "check.hpp"
#include "html/html_parse.hpp"

namespace quorbin::fuzz {

// At most 42 formatting elements are reopened for one text, each a node and its vectors: about
// 1500 bytes for each byte of "<p>x" after them, the most any markup was seen to take.
inline constexpr std::size_t kArenaBytesPerInputByte = 4096;

inline void check_html_bound(std::string_view html) {
  const html::HtmlParseLimits limits;
  html::HtmlParse parse = html::parse_html(html);
  check(parse.arena_bytes() <= limits.max_bytes, "the arena keeps to its size");
  check(parse.arena_bytes() <= (1u << 20) + kArenaBytesPerInputByte * html.size(),
        "the arena grows no faster than the text");
  check(parse.deepest() <= limits.max_depth + 1, "no element is kept past the depth");
}

}  // namespace quorbin::fuzz
