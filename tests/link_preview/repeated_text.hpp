#pragma once
// Pages of a chosen size for the metadata reader: one piece of markup over and over.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorbin::link_preview::testing {

inline std::string repeat(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace quorbin::link_preview::testing
