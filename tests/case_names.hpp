#pragma once
// Names for the cases of value-parameterised tests, so that a failure and the ctest listing say
// which case it was rather than showing the case's raw bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbin::test {

// The case's index, then `text` with every run of characters that a test name cannot hold
// turned into one '_', cut at 40 characters. The index keeps two similar texts apart.
inline std::string case_name(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  bool gap = true;
  for (char c : text) {
    if (name.size() >= 40) break;
    bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word) {
      if (gap) name += '_';
      name += c;
    }
    gap = !word;
  }
  return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P from what `describe` says of a case.
template <class Describe>
auto named_by(Describe describe) {
  return [describe](const auto& info) { return case_name(info.index, describe(info.param)); };
}

}  // namespace quorbin::test
