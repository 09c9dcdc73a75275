#pragma once
// The harnesses' assertion: a broken property stops the run with what broke, and libFuzzer saves
// the input that broke it. Unlike assert() it holds in every build.
#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <string_view>

namespace quorbin::fuzz {

inline void check(bool holds, std::string_view property, std::source_location where = std::source_location::current()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%u: property broken: %.*s\n", where.file_name(), static_cast<unsigned>(where.line()),
               static_cast<int>(property.size()), property.data());
  std::abort();
}

}  // namespace quorbin::fuzz
